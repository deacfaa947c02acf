/*
 * Gives chat tests a local server, a clock they move by hand and an account whose gateway is that
 * same server.
 */
#pragma once

#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"
#include "support/core/ManualClock.h"
#include "support/loopback/Awaited.h"
#include "support/loopback/LoopbackServer.h"

namespace ravo {

inline Json json(QByteArrayView text) {
    return Json::parse(text).value();
}

/// A chat server that is also the gateway of an account with a saved token.
struct ChatFixture : testing::Test {
    using enum RavoAIProvider;
    static constexpr auto chat = "POST /chat";

    TemporaryFolder folder;
    ManualClock clock;
    LoopbackServer server;
    // Takes its directory and address from the members above, so they have to be declared first.
    RavoCreditsAccountManager account{{.accountDirectory = folder.path(), .gatewayURLOverride = server.url()}};

    ChatFixture() { account.saveToken("saved-token"); }

    RavoAIConfig config(RavoAIProvider provider) const { return {provider, server.url("/chat"), "m"}; }
    // Needs at least one recorded request, as the index is the size less one.
    const RecordedRequest& lastRequest() const { return server.requests().at(server.requests().size() - 1); }
};

} // namespace ravo
