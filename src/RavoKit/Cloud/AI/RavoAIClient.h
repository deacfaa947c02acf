#pragma once

#include "RavoKit/Cloud/AI/BalanceReporter.h"

namespace ravo {

struct RavoAIStreamHandlers {
    /// Never empty, and not trimmed.
    std::function<void(const QString&)> piece;
    std::function<void()> done;
    FailureHandler failed;
};

/// Asks a chat back end for one reply. It is immutable, and its calls outlive it. They fail with a RavoAIClientError
/// or an HttpError, and dropping one cancels it. A blank key is none. Main thread only.
class RavoAIClient {
public:
    /// Without `onBillingUpdate`, live balances go to the shared account store.
    RavoAIClient(
        HttpClient session, RavoCreditsAccountManager accountManager, BalanceReporter::Handler onBillingUpdate = {});

    HttpCall complete(const QString& systemPrompt, const QString& userPrompt, const RavoAIConfig& config,
        const QString& apiKey, std::function<void(QString)> done, FailureHandler failed) const;

    /// The balance is reported just before `done`, and not at all by a stream that fails or is dropped.
    [[nodiscard]] Subscription completeStreaming(const QString& systemPrompt, const QString& userPrompt,
        const RavoAIConfig& config, const QString& apiKey, RavoAIStreamHandlers handlers) const;

private:
    enum class Delivery { whole, streamed };

    HttpRequest buildRequest(const QString& systemPrompt, const QString& userPrompt, const RavoAIConfig& config,
        const QString& apiKey, Delivery delivery) const;

    HttpClient m_session;
    RavoCreditsAccountManager m_accountManager;
    BalanceReporter::Handler m_onBillingUpdate;
};

} // namespace ravo
