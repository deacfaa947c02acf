/*
 * Takes both sign-in flows from their start to a stored token or a reported failure. In the
 * browser flow the store listens on a local port and puts that address and a state into its
 * connect URL, and the test plays the browser by visiting the callback with both. In the device
 * flow the test lets each wait pass on the manual clock, and the gateway's queued replies decide
 * what follows. Tests that end, replace or cancel a flow also check what it leaves behind, such as
 * an open port, a token or an alarm.
 */
#include "CreditsFixture.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QUrlQuery>

namespace ravo {
namespace {

constexpr auto redeemRoute = "POST /v1/connect/token";
constexpr auto pollRoute = "POST /v1/device/token";

struct SignIn : CreditsFixture {
    QUrlQuery connectQuery;

    void awaitEnd() {
        ASSERT_TRUE(eventually([&] { return !store.isSigningIn(); }));
        EXPECT_FALSE(store.pendingConnectURL() || store.pendingDeviceSignIn());
    }

    void startInBrowser() {
        store.startOneClickSignIn();
        // Until there is a URL the search is for empty text, which the browser has not opened, so
        // the wait goes on.
        ASSERT_TRUE(eventually([&] { return browser.opened().contains(store.pendingConnectURL().value_or("")); }));
        // A new start overwrites the query, so callbackUrl then points to the newest flow.
        connectQuery = QUrlQuery(QUrl(*store.pendingConnectURL()));
    }
    // Without an argument the flow's own state is used, which makes the callback genuine.
    QString callbackUrl(const QString& state = {}) const {
        return connectQuery.queryItemValue("redirect_uri")
            + "/?code=one-time&state=" + (state.isEmpty() ? connectQuery.queryItemValue("state") : state);
    }
    HttpResponse visit(const QString& url) {
        Awaited<HttpResponse> page;
        const HttpCall call = HttpClient().send({.url = url}, page.done(), page.failed());
        return page.result();
    }
    bool connects(QTcpSocket& socket) const {
        socket.connectToHost(QHostAddress::LocalHost, QUrl(callbackUrl()).port());
        return socket.waitForConnected();
    }
    bool isPortOpen() const {
        QTcpSocket socket;
        return connects(socket);
    }

    void startOnDevice(int interval, std::vector<Reply> polls) {
        // The complete address is a file on purpose, so that the flow has to fall back to the
        // plain one.
        gateway.on("POST /v1/device/code",
            Reply::json(R"({"device_code": "dc", "user_code": "AB-12", "expires_in": 30,
            "verification_uri": "https://portal.invalid/device", "verification_uri_complete": "file:///etc/passwd",
            "interval": )"
                + QByteArray::number(interval) + '}'));
        gateway.onEach(pollRoute, std::move(polls));
        store.startDeviceSignIn();
        ASSERT_TRUE(eventually([&] { return store.pendingDeviceSignIn().has_value(); }));
    }
    /// Lets the flow's next wait pass.
    void waitOut(double seconds) {
        // The alarm must be set before the clock moves, or the time would pass before the wait
        // begins. Asking for the exact figure also checks the polling pace.
        ASSERT_TRUE(eventually([&] { return clock.nextAlarm() == Seconds(seconds); })) << seconds;
        clock.advance(Seconds(seconds));
    }
    static Reply refusal(const QByteArray& error) { return Reply::json(R"({"error": ")" + error + "\"}", 400); }
    static Reply grant() { return Reply::json(R"({"access_token": "good"})"); }
};

TEST_F(SignIn, TheBrowserFlowProvesItsKeyAndClosesThePort) {
    gateway.on(redeemRoute, grant());
    startInBrowser();
    EXPECT_TRUE(store.pendingConnectURL()->startsWith(
        RavoCreditsAccountManager::defaultPortalURL() + "/baglan?redirect_uri=http://127.0.0.1:"));
    // Neither the icon request nor an error without the state may end the wait, or the genuine
    // callback below would find the port closed.
    EXPECT_EQ(visit(connectQuery.queryItemValue("redirect_uri") + "/favicon.ico").status, 204);
    EXPECT_EQ(visit(connectQuery.queryItemValue("redirect_uri") + "/?error=forged").status, 400);

    EXPECT_TRUE(visit(callbackUrl()).body.contains("✓ Quenlo Account Connected"));
    awaitEnd();
    EXPECT_TRUE(store.isSignedIn());
    EXPECT_FALSE(isPortOpen());

    // The gateway gets the verifier only now, while the connect URL carried its SHA-256 hash in
    // unpadded Base64Url. The two must match to prove that the same program started and finished
    // the flow.
    const QByteArray verifier = lastBody(redeemRoute)["code_verifier"].text().value().toLatin1();
    EXPECT_EQ(verifier.size(), 43);
    EXPECT_EQ(lastBody(redeemRoute)["code"], Json("one-time"));
    EXPECT_EQ(connectQuery.queryItemValue("code_challenge"),
        QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

TEST_F(SignIn, EachBrowserFailureLeavesItsTextAndNoToken) {
    // Runs after each failure, so every flow must also have closed its port and replaced the error
    // of the one before.
    const auto expectFailure = [&](const QString& description) {
        awaitEnd();
        EXPECT_EQ(store.lastError(), description);
        EXPECT_FALSE(manager.savedToken() || isPortOpen());
    };
    startInBrowser();
    EXPECT_EQ(visit(callbackUrl("guessed")).status, 400);
    expectFailure("OAuth state mismatch during loopback sign-in.");
    // The code from a callback with the wrong state must not reach the gateway.
    EXPECT_TRUE(gateway.requests().empty());

    startInBrowser();
    clock.advance(Seconds(180));
    expectFailure(errorDescription(RavoCreditsError::signInTimedOut()));

    // The first reply is a refusal that contains a token, which must be blanked in the error. The
    // second is used by the last case, where the grant succeeds but storing fails.
    gateway.onEach(redeemRoute, {Reply::json(R"({"access_token":"s3cret"})", 400), grant()});
    startInBrowser();
    EXPECT_TRUE(visit(callbackUrl()).body.contains("Connection code expired or invalid"));
    expectFailure(R"(HTTP 400: {"access_token":"[redacted]"})");

    blockTokenFile();
    startInBrowser();
    // The browser is told of the failure as well, so its page is answered only after the attempt
    // to store.
    EXPECT_EQ(visit(callbackUrl()).status, 400);
    expectFailure(errorDescription(RavoCreditsError::tokenNotStored()));
}

TEST_F(SignIn, ADrippingClientIsDroppedAfterFiveSecondsAndHoldsNobodyUp) {
    gateway.on(redeemRoute, grant());
    startInBrowser();
    QTcpSocket dripping, idle;
    ASSERT_TRUE(connects(dripping));
    // The remaining time falls from 5 to 1 although a byte arrives each second, so new data does
    // not restart the limit.
    for (const double left : {5, 4, 3, 2, 1}) {
        dripping.write("G");
        ASSERT_TRUE(eventually([&] { return dripping.bytesToWrite() == 0 && clock.nextAlarm() == Seconds(left); }));
        clock.advance(Seconds(1));
    }
    EXPECT_TRUE(eventually([&] { return dripping.state() == QAbstractSocket::UnconnectedState; }));

    // This client connects and sends nothing, yet the genuine callback after it is answered.
    ASSERT_TRUE(connects(idle));
    EXPECT_EQ(visit(callbackUrl()).status, 200);
}

TEST_F(SignIn, AFlowThatWasReplacedStoresNothingAndLeavesTheNewOneAlone) {
    Gate slow;
    gateway.on(redeemRoute, grant().heldUntil(slow));
    startInBrowser();
    const HttpCall browsing = HttpClient().send(
        {.url = callbackUrl()}, [](const auto&) {}, [](const auto&) {});
    // The first flow must already be redeeming its code when the second one starts.
    awaitRequests(redeemRoute, 1);

    startInBrowser();
    slow.open();
    // The old flow's reply has to be fully handled before the new flow is checked, or a late
    // effect would go unseen.
    ASSERT_TRUE(eventually([&] { return !browsing.isRunning() && gateway.openRequests() == 0; }));
    EXPECT_TRUE(store.isSigningIn() && isPortOpen());
    store.cancelPendingSignIn();
    EXPECT_FALSE(manager.savedToken() || store.lastError() || isPortOpen());
}

TEST_F(SignIn, TheDeviceFlowPollsAtTheServersPaceUntilApproved) {
    startOnDevice(1, {refusal("authorization_pending"), refusal("slow_down"), grant()});
    EXPECT_EQ(store.pendingDeviceSignIn()->userCode, "AB-12");
    // An interval of 1 is raised to 3 seconds, and after slow_down the wait becomes 6.
    for (const double seconds : {3, 3, 6})
        waitOut(seconds);
    awaitEnd();
    EXPECT_TRUE(store.isSignedIn());
    EXPECT_EQ(lastBody("POST /v1/device/code")["client"], Json("RavoMusic Linux"));
    EXPECT_EQ(lastBody(pollRoute)["device_code"], Json("dc"));
    EXPECT_TRUE(eventually([&] { return browser.opened() == QStringList{"https://portal.invalid/device"}; }));
}

TEST_F(SignIn, TheDeviceFlowEndsOnRefusalFailureExpiryOrCancellation) {
    const std::pair<Reply, QString> endings[] = {{refusal("access_denied"), "Device connection was denied."},
        {refusal("invalid_grant"), "Device approval code expired."}, {Reply::text("down", 502), "HTTP 502: down"}};
    for (const auto& [reply, description] : endings) {
        // Each flow starts with the error of the one before still set and ends after a single
        // poll.
        startOnDevice(5, {reply});
        waitOut(5);
        awaitEnd();
        EXPECT_EQ(store.lastError(), description);
    }

    startOnDevice(30, {refusal("slow_down")});
    // After slow_down the wait is 20 seconds, shorter than the 30 the server first asked for, so
    // the slowed pace has an upper limit. The flow is still waiting after 50 seconds and has
    // expired by 70, although the server named 30.
    for (const double seconds : {30, 20, 20})
        waitOut(seconds);
    awaitEnd();
    EXPECT_EQ(store.lastError(), "Device approval code expired.");

    startOnDevice(5, {grant()});
    store.cancelPendingSignIn();
    // No alarm is left, so the cancelled flow will not poll again.
    EXPECT_FALSE(clock.nextAlarm() || store.lastError());
}

TEST_F(SignIn, TheManagersFlowCanBringTheSharedStoreUpToDate) {
    // The shared manager takes no gateway address from the fixture, so the variable must be set
    // before the flow starts.
    qputenv("QUENLO_API_URL", gateway.url().toUtf8());
    gateway.on(redeemRoute, grant());
    Awaited<QString> url, token;
    const auto flow = RavoCreditsAccountManager::shared().startOneClickSignIn({.portalBase = "https://portal.invalid/",
                                                                                  .openBrowser = false,
                                                                                  .syncSharedStore = true,
                                                                                  .onConnectURLReady = url.done()},
        token.done(), token.failed());
    // The URL arrives through the callback, since the flow is told not to open a browser.
    connectQuery = QUrlQuery(QUrl(url.result()));
    visit(callbackUrl());
    EXPECT_EQ(token.result(), "good");
    // The store is already signed in when the token is handed over, with no further wait.
    EXPECT_TRUE(RavoCreditsAccountStore::shared().isSignedIn());
    EXPECT_TRUE(browser.opened().isEmpty());
}

} // namespace
} // namespace ravo
