#pragma once

// What a host app and the agent hand to each other. Plain values, for any thread.

#include "RavoKit/Cloud/Agent/AnySendableValue.h"

namespace ravo {

struct RavoAgentToolDefinition {
    QString name;
    QString description;
    /// A JSON schema of the arguments.
    AnySendableValue::Object parametersJSON;

    Json toOpenAIDictionary() const {
        return Json::Object{{"type", "function"},
            {"function",
                Json::Object{{"name", name}, {"description", description},
                    {"parameters", AnySendableValue{parametersJSON}.toFoundation()}}}};
    }
    bool operator==(const RavoAgentToolDefinition&) const = default;
};

struct RavoAgentToolCall {
    QString id;
    QString name;
    AnySendableValue::Object arguments;

    bool operator==(const RavoAgentToolCall&) const = default;
};

struct RavoAgentToolResult {
    bool ok = false;
    QString output;
    /// Ends the run with `output` as its answer.
    bool requiresHumanAction = false;

    bool operator==(const RavoAgentToolResult&) const = default;
};

struct RavoAgentStepRecord {
    Uuid id;
    QString toolName;
    QString summary;
    bool ok = false;
    Date timestamp;

    bool operator==(const RavoAgentStepRecord&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAgentStepRecord;
        return std::tuple{jsonField("id", &Self::id), jsonField("toolName", &Self::toolName),
            jsonField("summary", &Self::summary), jsonField("ok", &Self::ok), jsonField("timestamp", &Self::timestamp)};
    }
};

enum class RavoAgentChatRole { user, assistant };

inline std::span<const EnumName<RavoAgentChatRole>> enumTable(RavoAgentChatRole) {
    static constexpr EnumName<RavoAgentChatRole> names[] = {
        {RavoAgentChatRole::user, "user"}, {RavoAgentChatRole::assistant, "assistant"}};
    return names;
}

struct RavoAgentChatMessage {
    using Role = RavoAgentChatRole;

    Uuid id;
    Role role = Role::user;
    QString text;
    std::vector<RavoAgentStepRecord> steps;
    bool isError = false;
    Date timestamp;

    bool operator==(const RavoAgentChatMessage&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAgentChatMessage;
        return std::tuple{jsonField("id", &Self::id), jsonField("role", &Self::role), jsonField("text", &Self::text),
            jsonField("steps", &Self::steps), jsonField("isError", &Self::isError),
            jsonField("timestamp", &Self::timestamp)};
    }
};

} // namespace ravo
