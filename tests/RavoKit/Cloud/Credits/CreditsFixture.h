/*
 * Sets up a credits store and its manager against a local gateway, with a clock that the test
 * moves and a browser that only records. The members are built in order, since the manager needs
 * the folder, gateway and clock, and the store needs the manager. paste and refresh wait for the
 * outcome, while calls made directly on the store return at once, so a test can act in between.
 */
#pragma once

#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "support/core/ManualClock.h"
#include "support/loopback/Awaited.h"
#include "support/loopback/LoopbackServer.h"
#include "support/loopback/RecordingBrowser.h"

namespace ravo {

/// A store over a gateway that knows the one token "good".
struct CreditsFixture : testing::Test {
    TemporaryFolder folder;
    ManualClock clock;
    LoopbackServer gateway;
    RecordingBrowser browser;
    RavoCreditsAccountManager manager{
        {.accountDirectory = folder / "account", .gatewayURLOverride = gateway.url(), .session = HttpClient(clock)}};
    RavoCreditsAccountStore store{manager};

    CreditsFixture() {
        gateway.on("GET /v1/me", [](const RecordedRequest& request) {
            return request.header("Authorization") == "Bearer good" ? profileReply() : Reply::json("{}", 401);
        });
    }

    static Reply profileReply() {
        return Reply::json(
            R"({"email": "a@b.c", "available_micros": 5000000, "portal_url": "https://portal.invalid/"})");
    }
    bool paste(const QString& token) {
        Awaited<bool> verdict;
        store.saveManualToken(token, verdict.done());
        return verdict.result();
    }
    void refresh() {
        store.refresh();
        ASSERT_TRUE(eventually([&] { return !store.isRefreshing(); }));
    }
    void awaitRequests(const QByteArray& route, std::size_t count) {
        // The count covers the whole test and must match exactly, so one request too many fails
        // too.
        ASSERT_TRUE(eventually([&] { return gateway.requests(route).size() == count; })) << route.data();
    }
    // The route must have been requested before.
    Json lastBody(const QByteArray& route) { return Json::parse(gateway.requests(route).back().body).value(); }
    /// Puts a file where the account folder should be.
    void blockTokenFile() { folder.write("account", ""); }
};

} // namespace ravo
