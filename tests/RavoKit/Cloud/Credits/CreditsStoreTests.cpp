/*
 * Checks how the store's state follows the gateway's replies through connecting, refreshing,
 * signing out, changing budgets and opening pages. Replies are held back, withheld or queued, and
 * the clock is moved by hand, so that operations overlap in a fixed order. In such overlaps the
 * newer sign-in or sign-out wins, and callers whose work was overtaken still get an answer.
 */
#include "CreditsFixture.h"

namespace ravo {
namespace {

using CreditsStore = CreditsFixture;

TEST_F(CreditsStore, APastedTokenConnectsOnlyIfItsOwnProfileRequestSucceeds) {
    // Connecting loads the providers too, which the count of 1 below relies on.
    gateway.on("GET /v1/ai/models", Reply::json(R"({"credit_unit_micros": 1, "aliases": [], "providers": [{"id": "p",
        "name": "", "description": "", "status": "", "price_multiplier": 1, "hold_usd": 0, "models": []}]})"));
    // A blank token is refused, and so is one with a line break inside, which would begin another
    // header.
    for (const char* token : {" \n", "good\r\nX-Other: 1"}) {
        EXPECT_FALSE(paste(token));
        EXPECT_EQ(store.lastError(), "Please paste a valid Quenlo token.");
    }
    EXPECT_TRUE(paste(" good\n"));
    EXPECT_EQ(store.healthStatus(), RavoCreditsHealthStatus::healthy);
    EXPECT_EQ(store.activeAIProviders().size(), 1u);
    EXPECT_EQ(gateway.requests().at(0).header("X-Quenlo-App"), "RavoMusic/1.1.0 Linux");

    // The reply repeats the token, which must be blanked out before the text becomes the error.
    gateway.on("GET /v1/me", Reply::text("cannot check s3cret now", 500));
    EXPECT_FALSE(paste("s3cret"));
    EXPECT_EQ(store.lastError(), "HTTP 500: cannot check [redacted] now");
}

TEST_F(CreditsStore, ATokenThatCannotBeStoredOrRemovedIsReported) {
    blockTokenFile();
    EXPECT_FALSE(paste("good"));
    EXPECT_EQ(store.lastError(), errorDescription(RavoCreditsError::tokenNotStored()));

    removeFile(folder / "account");
    ASSERT_TRUE(paste("good"));
    // A read-only file keeps the token from being taken out of it.
    runTool("chmod", {"400", (folder / "account/account.json").text()});
    store.signOut();
    EXPECT_EQ(store.lastError(), "The saved sign-in could not be removed from this computer.");
}

TEST_F(CreditsStore, ATimeOutKeepsTheProfileButA401Disconnects) {
    ASSERT_TRUE(paste("good"));
    gateway.onEach("GET /v1/me", {Reply::silence(), Reply::json("{}", 401)});
    store.refresh();
    // paste made the first request. The second must have arrived before the clock moves, or the
    // time-out would not be running yet.
    awaitRequests("GET /v1/me", 2);
    clock.advance(Seconds(12));
    EXPECT_EQ(store.lastError(), "The request timed out.");
    EXPECT_TRUE(store.isSignedIn());

    refresh();
    EXPECT_FALSE(store.isSignedIn());
    EXPECT_EQ(store.lastError(), errorDescription(RavoCreditsError::unauthorized()));
    // A 401 ends the connection but leaves the token in its file.
    EXPECT_EQ(manager.savedToken(), "good");
}

TEST_F(CreditsStore, NothingBegunBeforeASignOutBringsTheAccountBack) {
    ASSERT_TRUE(paste("good"));
    Gate slow;
    gateway.on("GET /v1/me", profileReply().heldUntil(slow));
    // This handler belongs to the session before the sign-out, so its call below must change
    // nothing.
    const auto lateBalance = store.liveBalanceHandler();
    store.refresh();
    awaitRequests("GET /v1/me", 2);

    bool hasSignedOut = false;
    store.signOut([&] { hasSignedOut = true; });
    slow.open();
    lateBalance(2.5, {});
    // Waiting until no request is open makes sure that the late profile has really been delivered
    // before the state is checked.
    ASSERT_TRUE(eventually([&] { return hasSignedOut && gateway.openRequests() == 0; }));
    EXPECT_EQ(gateway.requests("POST /v1/logout").at(0).header("Authorization"), "Bearer good");
    EXPECT_FALSE(store.isSignedIn() || store.isRefreshing() || store.lastError() || manager.savedToken());

    // A handler fetched after the sign-out does count, even with no profile loaded: 2.5 dollars
    // are 2,500,000 micros.
    store.liveBalanceHandler()(2.5, {});
    EXPECT_EQ(store.profile().value().balanceMicros, 2'500'000);
}

TEST_F(CreditsStore, ASignInOvertakesASlowRefreshAndOutlivesASlowSignOut) {
    manager.saveToken("old");
    gateway.on("POST /v1/logout", Reply::silence());
    bool hasSignedOut = false;
    store.signOut([&] { hasSignedOut = true; });

    Awaited<bool> overtaken;
    // This attempt is overtaken before its reply is used, and its caller is told false.
    store.saveManualToken("wrong", overtaken.done());
    EXPECT_TRUE(paste("good"));
    EXPECT_FALSE(overtaken.result());
    // After 8 seconds the unanswered logout is given up. Its end must not remove the token saved
    // since.
    clock.advance(Seconds(8));
    EXPECT_TRUE(hasSignedOut && store.isSignedIn());
    EXPECT_EQ(manager.savedToken(), "good");
}

TEST_F(CreditsStore, RefreshesWhenStaleOrWhenAnotherAppSignedOut) {
    ASSERT_TRUE(paste("good"));
    clock.advance(Seconds(299));
    store.refreshIfStale(Seconds(300));
    EXPECT_FALSE(store.isRefreshing());
    // An age of exactly 300 seconds is already stale, while 299 was not.
    clock.advance(Seconds(1));
    store.refreshIfStale(Seconds(300));
    EXPECT_TRUE(store.isRefreshing());
    refresh();

    // The token goes without the store's knowledge. The profile was just refreshed, so only a look
    // at the saved token can reveal it.
    manager.clearLocalToken();
    store.refreshIfStale(Seconds(300));
    EXPECT_FALSE(store.isSignedIn());
}

TEST_F(CreditsStore, AFailedRefreshDoesNotRerunTheBindingThatAskedForIt) {
    manager.saveToken("rejected");
    int runs = 0;
    // If the binding tracked what refreshIfStale reads, the failure would change that state and
    // start the next attempt without end.
    const Binding appearing([&] {
        ++runs;
        store.refreshIfStale(Seconds(300));
    });
    ASSERT_TRUE(eventually([&] { return store.lastError().has_value(); }));
    // A queued rerun would happen here and be counted.
    Binding::runPending();
    EXPECT_EQ(runs, 1);
}

TEST_F(CreditsStore, WorkStartedByAnOvertakenCallerIsAnsweredToo) {
    manager.saveToken("old");
    bool isAnswered = false;
    // The outer callback runs when paste overtakes the first refresh, and starts a second one in
    // the middle of that change.
    store.refresh([&] { store.refresh([&] { isAnswered = true; }); });
    EXPECT_TRUE(paste("good"));
    EXPECT_TRUE(isAnswered);
}

TEST_F(CreditsStore, BudgetsAreChangedOneAtATimeAndFollowedByARefresh) {
    Awaited<bool> signedOut, saved, second, deleted;
    store.deleteAppBudget({}, signedOut.done());
    EXPECT_FALSE(signedOut.result());
    EXPECT_EQ(store.lastError(), errorDescription(RavoCreditsError::notSignedIn()));

    ASSERT_TRUE(paste("good"));
    gateway.on("PUT /v1/app-budgets", Reply::json(R"({"app_budget": {"app": "Echo"}})"));
    // A blank name stands for this app, a limit of 0 is sent as null, and the threshold, which is
    // not set, is left out.
    store.saveAppBudget("  ", {.dailyLimitCredits = 2.5, .monthlyLimitCredits = 0}, saved.done());
    // The save is still under way, so this change is refused.
    store.deleteAppBudget({}, second.done());
    EXPECT_FALSE(second.result());
    EXPECT_TRUE(saved.result());
    // One request came from paste and one from the refresh, which is over before the save is
    // reported.
    EXPECT_EQ(gateway.requests("GET /v1/me").size(), 2u);
    EXPECT_EQ(lastBody("PUT /v1/app-budgets").encoded(),
        R"({"app":"RavoMusic","daily_limit_credits":2.5,"monthly_limit_credits":null})");

    // The whole name must stay one path segment, so the space, slash, question mark and hash are
    // encoded.
    gateway.on("DELETE /v1/app-budgets/My%20App%2F..%3F%23", Reply::text("", 204));
    store.deleteAppBudget("My App/..?#", deleted.done());
    EXPECT_TRUE(deleted.result());

    Awaited<std::optional<RavoAppBudgetStatus>> echoed;
    const HttpCall call =
        manager.saveAppBudget("Echo", {.lowBalanceThresholdCredits = 0}, echoed.done(), echoed.failed());
    EXPECT_EQ(echoed.result(), RavoAppBudgetStatus{.app = "Echo"});
    // Unlike a limit, a threshold of 0 is still sent under its key.
    EXPECT_TRUE(lastBody("PUT /v1/app-budgets").object()->contains("low_balance_threshold_credits"));
}

TEST_F(CreditsStore, OpensOnlyWebPagesAndNoneInTheStoreChannel) {
    // The first profile names a file address, which must not be opened. The second has a web page,
    // but the channel forbids it until the override is taken back.
    gateway.onEach("GET /v1/me", {Reply::json(R"({"portal_url": "file:///etc"})"), profileReply()});
    ASSERT_TRUE(paste("good"));
    store.openTopUpPage(RavoLanguage::en);
    refresh();
    setDistributionChannelOverride(RavoDistributionChannel::appStore);
    store.openTopUpPage(RavoLanguage::en);
    setDistributionChannelOverride({});
    store.openBudgetsPage(RavoLanguage::tr);
    ASSERT_TRUE(eventually([&] { return !browser.opened().isEmpty(); }));
    EXPECT_EQ(browser.opened(), QStringList{"https://portal.invalid/kullanim"});
}

} // namespace
} // namespace ravo
