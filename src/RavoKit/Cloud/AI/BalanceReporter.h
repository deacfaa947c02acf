#pragma once

#include "RavoKit/Cloud/AI/ChatReply.h"
#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"

namespace ravo {

/// Hands on the live balance of one request, and is made when that begins. Only the credits gateway is believed.
/// Main thread only.
class BalanceReporter {
public:
    using Handler = RavoCreditsAccountStore::BalanceHandler;

    /// Without a handler, the shared account store is told.
    explicit BalanceReporter(RavoAIProvider provider, const Handler& handler = {}) {
        if (provider == RavoAIProvider::quenloCredits)
            m_handler = handler ? handler : RavoCreditsAccountStore::shared().liveBalanceHandler();
    }

    void report(const BillingBalance& balance) const {
        if (m_handler && balance.isKnown())
            m_handler(balance.availableUSD, balance.creditsAvailable);
    }

private:
    Handler m_handler;
};

} // namespace ravo
