#pragma once

#include "RavoKit/Cloud/AI/RavoAIModelCatalogStore.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "support/core/ManualClock.h"
#include "support/core/TestFiles.h"
#include "support/loopback/LoopbackServer.h"

namespace ravo {

// Accounts in which a credit is a cent, and whose app is "Player".
RavoCreditAccountProfile healthyAccount();
RavoCreditAccountProfile lowAccount();
RavoCreditAccountProfile overBudgetAccount();

/// The two stores of the AI and credits views, over one loopback server. That plays a gateway which knows the token
/// "good" and keeps the caps it is sent, the catalog's host, and both local model servers. Main thread only.
struct ScriptedCloud {
    ScriptedCloud();

    /// Stores the token, so that the next refresh finds this account.
    void connect(RavoCreditAccountProfile profile);
    /// Runs the event loop until neither store is busy.
    void settle();

    /// What the gateway answers with.
    RavoCreditAccountProfile account = healthyAccount();
    TemporaryFolder folder;
    ManualClock clock;
    LoopbackServer server;
    RavoCreditsAccountStore credits{RavoCreditsAccountManager(
        {.accountDirectory = folder / "account", .gatewayURLOverride = server.url(), .session = HttpClient(clock)})};
    RavoAIModelRegistry registry{
        {.cacheDirectory = folder / "AI", .remoteURLOverride = server.url("/catalog"), .session = HttpClient(clock)}};
    RavoAIModelCatalogStore catalog{registry, {server.url("/ollama"), server.url("/lmstudio")}};
};

} // namespace ravo
