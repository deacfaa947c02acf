/*
 * Builds the list of messages for an agent's run: the system prompt, a trimmed part of the earlier
 * chat, the new user message, and then replies and tool results as they come. addReply() notes
 * whether the reply listed its calls natively, and addToolResult() chooses its message form by
 * that note, so a reply must be added before the results of its calls.
 */
#include "RavoKit/Cloud/Agent/AgentConversation.h"

#include "RavoKit/Cloud/AI/ChatRequest.h"

namespace ravo {
namespace {

constexpr std::size_t historyWindow = 10;
constexpr int longestEarlierMessage = 2400;
constexpr int longestToolOutput = 6000;
constexpr int summarizedArguments = 2;
constexpr int longestSummarizedValue = 36;

// The marker comes on top of the limit: a text of 40 letters cut at 36 becomes 36 letters and the
// marker.
QString shortened(const QString& text, int limit, const QString& marker) {
    const QString head = firstCharacters(text, limit);
    return head.size() < text.size() ? head + marker : text;
}

bool namesSecret(const QString& key) {
    return std::ranges::any_of(
        std::array{"password", "secret", "token"}, [&](const char* word) { return key.toLower().contains(word); });
}

} // namespace

AgentConversation::AgentConversation(
    const QString& systemPrompt, std::span<const RavoAgentChatMessage> history, const QString& userMessage) {
    m_messages.emplace_back(chatMessage("system", systemPrompt));
    // The window is taken before the filter. Of 12 messages the last 10 are looked at, and if 3 of
    // these are errors or blank, 7 are sent; older ones do not move up.
    for (const RavoAgentChatMessage& message : history.last(std::min(history.size(), historyWindow))) {
        if (!message.isError && !message.text.trimmed().isEmpty())
            m_messages.emplace_back(
                chatMessage(rowOf(message.role).rawValue, firstCharacters(message.text, longestEarlierMessage)));
    }
    m_messages.emplace_back(chatMessage("user", userMessage));
}

void AgentConversation::addReply(const SingleTurnResult& reply) {
    Json::Object message = chatMessage("assistant", reply.text);
    m_lastReplyListedCalls = !reply.tools.raw.empty();
    if (m_lastReplyListedCalls) {
        message["tool_calls"] = reply.tools.raw;
        if (reply.text.isEmpty())
            message.erase("content");
    }
    m_messages.emplace_back(std::move(message));
}

void AgentConversation::addToolResult(const RavoAgentToolCall& call, const QString& output) {
    const QString content = shortened(output, longestToolOutput, "\n…[truncated]");
    if (m_lastReplyListedCalls)
        m_messages.emplace_back(
            Json::Object{{"role", "tool"}, {"tool_call_id", call.id}, {"name", call.name}, {"content", content}});
    else
        m_messages.emplace_back(chatMessage("user", formatText("[Tool result for {}]:\n{}", call.name, content)));
}

QString summarizeCall(const RavoAgentToolCall& call) {
    QStringList parts;
    for (const auto& [key, value] : call.arguments) {
        if (parts.size() == summarizedArguments)
            break;
        // A list, an object or a null has no text form and shows as "…".
        const QString shown = namesSecret(key) ? "••••" : value.stringValue().value_or("…");
        parts.append(key + u'=' + shortened(shown, longestSummarizedValue, "…"));
    }
    return parts.isEmpty() ? call.name : formatText("{}({})", call.name, parts.join(", "));
}

} // namespace ravo
