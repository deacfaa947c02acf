#pragma once

#include "RavoKit/Cloud/Agent/AgentTurn.h"

namespace ravo {

/// The messages that an agent's run sends with every turn, cut down to fit a model's context. One thread at a time.
class AgentConversation {
public:
    AgentConversation(
        const QString& systemPrompt, std::span<const RavoAgentChatMessage> history, const QString& userMessage);

    const Json::Array& messages() const { return m_messages; }

    void addReply(const SingleTurnResult& reply);
    /// In the form that suits the last reply: a model that wrote its call as text knows no tool messages.
    void addToolResult(const RavoAgentToolCall& call, const QString& output);

private:
    Json::Array m_messages;
    bool m_lastReplyListedCalls = false;
};

/// The tool's name with its first two arguments, secrets hidden.
QString summarizeCall(const RavoAgentToolCall& call);

} // namespace ravo
