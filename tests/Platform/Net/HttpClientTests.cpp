/*
 * Drives HttpClient against servers on the loopback interface and checks both what the caller is
 * told and what reached the server. The fixture offers two ways in: fetch waits for a whole reply,
 * while stream gathers the status, pieces and outcome in the fixture's fields, and failureOf
 * builds on it to return the kind of failure. Time-outs follow the ManualClock, but traffic is
 * real and has to be awaited with eventually before the clock is moved. An HttpCall must be kept
 * while its request matters, since dropping it abandons the request silently.
 */
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/WebUrl.h"
#include "support/core/ManualClock.h"
#include "support/loopback/Awaited.h"
#include "support/loopback/LoopbackServer.h"

namespace ravo {
namespace {

using Kind = HttpError::Kind;

struct Http : testing::Test {
    ManualClock clock;
    // Declared after the clock it is built on, so that it is destroyed first.
    HttpClient client{clock};
    LoopbackServer server;
    std::optional<Kind> failure;
    int streamedStatus = 0;
    QByteArray streamed;
    bool hasEnded = false;

    HttpResponse fetch(const HttpRequest& request) {
        Awaited<HttpResponse> reply;
        // Named, although unused, because a discarded call would end the request before the reply
        // came.
        const HttpCall call = client.send(request, reply.done(), reply.failed());
        return reply.result();
    }
    // Clears the last outcome but not streamed, so the bytes of several calls in one case add up.
    HttpCall stream(const HttpRequest& request) {
        failure.reset();
        hasEnded = false;
        // The callbacks write into the fixture, so the returned call may not outlive it. An error
        // of a type other than HttpError makes the cast throw.
        return client.stream([&] { return request; },
            {
                .head = [this](const HttpResponse& head) { streamedStatus = head.status; },
                .data = [this](const QByteArray& bytes) { streamed += bytes; },
                .done = [this] { hasEnded = true; },
                .failed = [this](
                              const std::exception& error) { failure = dynamic_cast<const HttpError&>(error).kind(); },
            });
    }
    // An empty result means that the request ended without a failure.
    std::optional<Kind> failureOf(const HttpRequest& request) {
        const HttpCall call = stream(request);
        // Even a request refused at once must be reported later, from the event loop, when the
        // caller already holds its call.
        EXPECT_FALSE(failure) << "reported before the call returned";
        EXPECT_TRUE(eventually([&] { return !call.isRunning(); }));
        return failure;
    }
};

TEST_F(Http, AnErrorStatusIsAReplyWithItsBody) {
    // The 300 carries no Location and the 401 asks for credentials; both still arrive as ordinary
    // replies.
    for (const int status : {200, 300, 400, 401, 404, 500}) {
        server.on("PUT /thing",
            Reply::text("why", status)
                .header("ETag", "v1")
                .header("WWW-Authenticate", "Bearer")
                .header("Set-Cookie", "a=b"));
        const auto response = fetch({.method = "PUT", .url = server.url("/thing"), .body = "sent"});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "why");
        EXPECT_EQ(response.header("etag"), "v1");
        EXPECT_EQ(server.requests().back().body, "sent");
        // From the second round on, this shows that the cookie set by the reply before was not
        // kept.
        EXPECT_EQ(server.requests().back().header("Cookie"), "");
    }
}

TEST_F(Http, RefusesWhatIsNoWebAddressAndHeadersThatCouldSplit) {
    for (const char* url : {"", "/path", "file:///etc/passwd", "http://", "http:///x", "ftp://a/", "http://a b/"})
        EXPECT_EQ(failureOf({.url = url}), Kind::invalidRequest) << url;
    // Sent as it stands, the value would end its line and add a second header, X-B.
    EXPECT_EQ(failureOf({.url = server.url(), .headers = {{"X-A", "1\r\nX-B: 2"}}}), Kind::invalidRequest);
    EXPECT_EQ(failureOf({.method = "GET /x", .url = server.url()}), Kind::invalidRequest);
    // The refusals came before anything was sent.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Http, CredentialsFollowRedirectsOnlyWithinTheirOrigin) {
    // A second server has a port of its own, which makes it another origin.
    LoopbackServer stranger;
    stranger.on("POST /there", Reply::text("stranger"));
    server.on("POST /away", Reply::redirect(stranger.url("/there")));
    server.on("POST /near", Reply::redirect("/here"));
    server.on("POST /here", Reply::text("home"));
    const HttpHeaders token{{"authorization", "Bearer secret"}};

    EXPECT_EQ(fetch({.method = "POST", .url = server.url("/near"), .headers = token, .body = "x"}).body, "home");
    EXPECT_EQ(server.requests().back().body, "x");
    EXPECT_EQ(failureOf({.method = "POST", .url = server.url("/away"), .headers = token}), Kind::refusedRedirect);
    // No header gives anything away here; marking the body as secret is enough to stop the
    // redirect.
    EXPECT_EQ(failureOf({.method = "POST", .url = server.url("/away"), .hasSecretBody = true}), Kind::refusedRedirect);
    EXPECT_TRUE(stranger.requests().empty());
    // Without credentials the same redirect is followed, so it was they that caused the refusals
    // above.
    EXPECT_EQ(fetch({.method = "POST", .url = server.url("/away")}).body, "stranger");
}

TEST_F(Http, FollowsAChainOfRedirectsButNoLoopAndNoOtherScheme) {
    // The relative "b" resolves against /a to /b. A 308 repeats the POST with its body, while the
    // 303 after it turns the request into a GET without one, which makes three requests.
    server.on("POST /a", Reply::redirect("b", 308));
    server.on("POST /b", Reply::redirect("/c", 303));
    server.on("GET /c", Reply::text("end"));
    EXPECT_EQ(fetch({.method = "POST", .url = server.url("/a"), .body = "x"}).body, "end");
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.requests().back().body, "");

    // The first location leads back to itself; the second leaves the web for a local file.
    for (const char* location : {"/again", "file:///etc/passwd"}) {
        server.on("GET /again", Reply::redirect(location));
        EXPECT_EQ(failureOf({.url = server.url("/again")}), Kind::refusedRedirect) << location;
    }
}

TEST_F(Http, StreamsPiecesAsTheyComeAndTimesOnlySilence) {
    Gate second;
    // Nobody opens the last gate, so the reply stays silent until the time-out.
    server.on("GET /", Reply::stream().chunk("one ").pauseUntil(second).chunk("two").pauseUntil(Gate()));
    const HttpCall call = stream({.url = server.url("/"), .timeout = Seconds(10)});
    ASSERT_TRUE(eventually([&] { return streamed == "one "; }));
    EXPECT_EQ(streamedStatus, 200);

    // Nine seconds pass before the second piece and nine after it: 18 in all, beyond the limit of
    // 10, but without 10 of silence. One more second completes those.
    clock.advance(Seconds(9));
    second.open();
    ASSERT_TRUE(eventually([&] { return streamed == "one two"; }));
    clock.advance(Seconds(9));
    EXPECT_FALSE(failure);
    clock.advance(Seconds(1));
    EXPECT_EQ(failure, Kind::timedOut);
}

TEST_F(Http, CancellingIsReportedAndDroppingIsSilent) {
    server.on("GET /", Reply::silence());
    for (const bool cancels : {true, false}) {
        HttpCall call = stream({.url = server.url("/")});
        // The request must have reached the server, or there would be no open connection to see
        // closed.
        ASSERT_TRUE(eventually([&] { return server.openRequests() == 1; }));
        if (cancels)
            call.cancel();
        call = {};
        EXPECT_TRUE(eventually([&] { return server.openRequests() == 0; }));
        EXPECT_EQ(failure, cancels ? std::optional(Kind::cancelled) : std::nullopt);
        EXPECT_FALSE(hasEnded);
    }
}

TEST_F(Http, ABrokenConnectionIsNeverASuccess) {
    // The head and part of the body arrive before the cut, which must still not count as a
    // finished reply.
    server.on("GET /cut", Reply::stream().chunk("half").cutOff());
    for (const QString& url : {server.url("/cut"), LoopbackServer::unreachableUrl()})
        EXPECT_EQ(failureOf({.url = url}), Kind::transport) << url.toStdString();
}

TEST_F(Http, ABodyIsSentOnceHoweverLargeAndWhateverBecomesOfIt) {
    // The replies are used in turn, so a client that quietly tried again would receive "taken" and
    // place the order twice.
    server.onEach("POST /order", {Reply::hangUp(), Reply::text("taken")});
    EXPECT_EQ(failureOf({.method = "POST", .url = server.url("/order"), .body = "one"}), Kind::transport);
    EXPECT_EQ(server.requests().size(), 1u);

    QByteArray large;
    // Growing numbers make each stretch of the body different, so a lost or repeated piece would
    // show.
    while (large.size() < 300'000)
        large += QByteArray::number(large.size());
    EXPECT_EQ(fetch({.method = "POST", .url = server.url("/order"), .body = large}).body, "taken");
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(server.requests().back().body == large);
}

TEST(WebUrl, QueryValuesCannotAddItems) {
    // The old query is replaced. The percent sign of %41 is itself encoded, or the server would
    // read an A; a colon and slashes may stand in a query as they are.
    EXPECT_EQ(webUrl("https://a.invalid/p?old", {{"x", "1&y=2 +#%41"}, {"z", "http://b:1/ç"}}),
        "https://a.invalid/p?x=1%26y%3D2%20%2B%23%2541&z=http://b:1/%C3%A7");
}

} // namespace
} // namespace ravo
