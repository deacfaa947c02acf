/*
 * Plays the WayScout app with a loopback server and checks what the bridge sends to it. Each call
 * carries a token read from a file. A lookup opens an agent, asks for a snapshot if the first
 * reply brought no text, and releases the agent at the end. The tests count these releases, also
 * after errors and dropped calls.
 */
#include "RavoKit/Cloud/Agent/WayScoutBridge.h"

#include "../AI/ChatFixture.h"
#include "Platform/Base/Files.h"

#include <QUrl>

namespace ravo {
namespace {

struct WayScout : testing::Test {
    static constexpr auto open = "POST /api/agent/open";
    static constexpr auto snapshot = "POST /api/agent/snapshot";
    static constexpr auto release = "POST /api/agent/release";

    TemporaryFolder folder;
    ManualClock clock;
    LoopbackServer app;
    WayScoutBridge bridge{QUrl(app.url()).port(), folder.path(), HttpClient(clock)};

    // Sixteen characters are just long enough once the line break is trimmed.
    WayScout() { folder.write("token", "0123456789abcdef\n"); }

    /// The reply, or the error's code and description.
    QString call(const QString& path, const QByteArray& method = "POST") {
        Awaited<QString> outcome;
        const auto running = bridge.call(
            path, method, Json::Object{{"a", 1}}, Seconds(5),
            [&](const Json& reply) { outcome.done()(reply.encoded()); },
            [&](const std::exception& error) {
                // The cast throws if the bridge reports any other type of error, so it also checks
                // that each failure has a code.
                outcome.done()(formatText("{} {}", dynamic_cast<const WayScoutError&>(error).code(), error.what()));
            });
        return outcome.result();
    }
    QString lookUp() {
        Awaited<QString> text;
        const auto running = bridge.ephemeralWebLookup("page", "agent", text.done(), text.failed());
        return text.error().isEmpty() ? text.result() : text.error();
    }
    bool openLink() {
        Awaited<bool> opened;
        const auto running = bridge.openExternalLink("page", "agent", true, opened.done());
        return opened.result();
    }
    void expectReleases(std::size_t count) {
        // Waiting for open requests to end lets a surplus release show up in the exact count
        // below.
        EXPECT_TRUE(eventually([&] { return app.requests(release).size() >= count && app.openRequests() == 0; }));
        EXPECT_EQ(app.requests(release).size(), count);
    }
};

TEST_F(WayScout, TakesTheFirstTokenThatIsLongEnough) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folder.path().bytes());
    const WayScoutBridge usual(1, std::nullopt, HttpClient());
    // Restored before any token is read: the bridge settles its paths when it is constructed, but
    // reads the files on each call.
    qputenv("HOME", home);
    // Only 15 characters remain after trimming, so this token is passed over although the file is
    // longer.
    folder.write(".wayscout/token", " 0123456789abcde\n");
    EXPECT_FALSE(usual.readToken());
    folder.write(".ravoscout/token", "the-former-token");
    EXPECT_EQ(usual.readToken(), "the-former-token");
    folder.write(".wayscout/token", "the-current-token");
    EXPECT_EQ(usual.readToken(), "the-current-token");
}

TEST_F(WayScout, MakesAuthorizedCalls) {
    app.onEach("POST /x",
        {Reply::json(R"({"b":2})"), Reply::text("words"), Reply::json(R"({"error":"gone"})", 404),
            Reply::text("", 500)});
    EXPECT_EQ(call("x"), R"({"b":2})");
    EXPECT_EQ(app.requests().at(0).header("Authorization"), "Bearer 0123456789abcdef");
    EXPECT_EQ(app.requests().at(0).body, R"({"a":1})");
    // A successful reply that isn't JSON reads as an empty object.
    EXPECT_EQ(call("/x"), "{}");
    EXPECT_EQ(call("/x"), "404 gone");
    EXPECT_EQ(call("/x"), "500 HTTP 500");
    // Without the added slash, this path would follow the port directly and turn the rest into the
    // host name.
    call("@elsewhere.invalid", "GET");
    EXPECT_EQ(app.requests().at(4).route(), "GET /@elsewhere.invalid");
    EXPECT_EQ(app.requests().at(4).body, "");

    EXPECT_EQ(call("/a b%"), "400 Invalid WayScout endpoint path.");
    // The token isn't cached, so removing its file affects the very next call.
    removeFile(bridge.tokenFileURL());
    EXPECT_EQ(call("/x"), "401 WayScout API token not found (~/.wayscout/token).");
}

TEST_F(WayScout, ReleasesTheAgentOfEveryLookupThatOpened) {
    // The last reply serves all later lookups too. The first fails to open, and the second finds
    // its text at once and needs no snapshot. The others ask for one and get a plain text,
    // nothing, and an error.
    app.onEach(
        open, {Reply::text("", 503), Reply::json(R"({"snapshot":{"compactText":"at once"}})"), Reply::json("{}")});
    app.onEach(snapshot,
        {Reply::json(R"({"compactText":"","text":"plain"})"), Reply::json("{}"), Reply::text("", 500),
            Reply::silence()});
    for (const char* expected : {"HTTP 503", "at once", "plain", "Loaded page via WayScout.", "HTTP 500"})
        EXPECT_EQ(lookUp(), expected);
    // Five lookups less the one that never opened. The one whose snapshot failed is released as
    // well.
    expectReleases(4);
    EXPECT_EQ(json(app.requests(open).at(0).body), json(R"({"agentId":"agent","url":"page","ephemeral":true,
        "snapshot":true,"tokenMode":"max","focus":false,"aiClient":"ravoconcierge"})"));
    EXPECT_EQ(app.requests(release).at(0).body, R"({"agentId":"agent","deleteProfile":true})");

    auto abandoned = bridge.ephemeralWebLookup(
        "page", "agent", [](auto&) { FAIL(); }, [](auto&) { FAIL(); });
    // The agent must be open and its snapshot pending before the call is dropped, or there would
    // be nothing to release.
    ASSERT_TRUE(eventually([&] { return app.requests(snapshot).size() == 4; }));
    abandoned.reset();
    expectReleases(5);
}

TEST_F(WayScout, OpensALinkOnlyInAHealthyApp) {
    // Health needs status 200 and a true "ok", so 201 and the number 1 both fail. The third
    // attempt is healthy but can't open, and the fourth succeeds.
    app.onEach("GET /api/health",
        {Reply::json(R"({"ok":true})", 201), Reply::json(R"({"ok":1})"), Reply::json(R"({"ok":true,"version":"2"})")});
    app.onEach(open, {Reply::text("", 500), Reply::json("{}")});
    for (const bool expected : {false, false, false, true})
        EXPECT_EQ(openLink(), expected);
    // The health check is sent without the token.
    EXPECT_EQ(app.requests().at(0).header("Authorization"), "");
    // The two unhealthy attempts never got as far as opening.
    ASSERT_EQ(app.requests(open).size(), 2u);
    EXPECT_EQ(json(app.requests(open)[1].body)["focus"], Json(true));
    expectReleases(1);

    Awaited<WayScoutHealth> health;
    const auto checking = bridge.checkHealth(health.done());
    EXPECT_EQ(health.result(), (WayScoutHealth{true, "2"}));
}

} // namespace
} // namespace ravo
