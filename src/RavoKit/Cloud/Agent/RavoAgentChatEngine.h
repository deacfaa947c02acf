#pragma once

#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/Agent/RavoAgentRecords.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"

namespace ravo {

struct RavoAgentRequest {
    QString systemPrompt;
    /// Oldest first.
    std::vector<RavoAgentChatMessage> history;
    QString userMessage;
    std::vector<RavoAgentToolDefinition> tools;
    RavoAIConfig config;
    /// A blank key is none.
    QString apiKey;
    /// How many replies may ask for tools; taken as 1 to 14.
    int maxSteps = 1;
};

struct RavoAgentHandlers {
    /// To be called once, at any time and on any thread.
    using ToolDone = std::function<void(RavoAgentToolResult)>;

    /// Gets every call as the model made it, also those of tools that were not offered.
    std::function<void(const RavoAgentToolCall&, ToolDone)> executeTool;
    std::function<void(const RavoAgentStepRecord&)> onToolStep;
    std::function<void(const QString& answer)> done;
    FailureHandler failed;
};

/// Lets a model call the host's tools, one at a time, until it answers in words. It is immutable, and its runs
/// outlive it. Main thread only.
class RavoAgentChatEngine {
public:
    RavoAgentChatEngine(HttpClient session, RavoCreditsAccountManager accountManager)
        : m_session(session), m_accountManager(std::move(accountManager)) {}

    /// Dropping the result cancels the run: no further request, tool or handler follows.
    [[nodiscard]] Subscription runAgentLoop(const RavoAgentRequest& request, RavoAgentHandlers handlers) const;

    static QString friendlyErrorMessage(const std::exception& error, RavoLanguage language);

private:
    class Run;

    HttpClient m_session;
    RavoCreditsAccountManager m_accountManager;
};

} // namespace ravo
