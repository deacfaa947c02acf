#pragma once

// One request of an agent's conversation, and the tool calls in its reply. Pure functions, for any thread.

#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/Agent/RavoAgentRecords.h"

namespace ravo {

struct NativeToolCalls {
    std::vector<RavoAgentToolCall> calls;
    /// As received, to be sent back. It keeps the entries that gave no call.
    Json::Array raw;
};

struct SingleTurnResult {
    QString text;
    NativeToolCalls tools;
};

/// Everything but the model.
Json::Object turnBody(const Json::Array& messages, const Json::Array& tools, RavoAIProvider provider);

/// Throws RavoAIClientError for a reply of no known shape.
SingleTurnResult readTurn(const Json& reply);

NativeToolCalls parseNativeToolCalls(const Json& message);

/// The call that a model without tool calling has written into its text.
std::optional<RavoAgentToolCall> parseFallbackJSONToolCall(const QString& text);

} // namespace ravo
