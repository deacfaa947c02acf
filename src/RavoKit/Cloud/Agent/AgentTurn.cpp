/*
 * Makes the body of one chat request and reads text and tool calls out of the reply. readTurn()
 * tries three reply shapes in order and leaves native calls to parseNativeToolCalls().
 * parseFallbackJSONToolCall() covers a model that writes its call into the text instead. Arguments
 * that cannot be parsed become empty ones, so the call itself survives.
 */
#include "RavoKit/Cloud/Agent/AgentTurn.h"

#include "RavoKit/Cloud/AI/ChatReply.h"

namespace ravo {
namespace {

Json parsed(const QString& text) {
    return Json::parse(text.toUtf8()).value_or(Json());
}

AnySendableValue::Object argumentsFrom(const Json& json) {
    if (!json.object())
        return {};
    // The check above ensures that the variant holds an Object here, which std::get needs in order
    // not to throw.
    return std::get<AnySendableValue::Object>(AnySendableValue::fromFoundation(json).value);
}

/// What lies in the first JSON code fence, or else the whole text.
QString candidateJson(const QString& text) {
    constexpr QLatin1String opening("```json");
    const qsizetype fence = text.indexOf(opening);
    const qsizetype start = fence + opening.size();
    // A missing opening or closing fence gives -1, which selects the whole text. For
    // "Sure:\n```json" the fence is at 6 and the content starts at 13.
    const qsizetype end = fence < 0 ? -1 : text.indexOf("```", start);
    return (end < 0 ? text : text.mid(start, end - start)).trimmed();
}

} // namespace

Json::Object turnBody(const Json::Array& messages, const Json::Array& tools, RavoAIProvider provider) {
    Json::Object body{{"messages", messages}, {"stream", false}};
    if (tools.empty())
        return body;
    body["tools"] = tools;
    if (provider != RavoAIProvider::ollamaLocal)
        body["tool_choice"] = "auto";
    return body;
}

SingleTurnResult readTurn(const Json& reply) {
    if (const Json& message = firstChoice(reply)["message"]; message.object()) {
        const Json& content = message["content"];
        // The content may be one text or a list of parts. Having neither is no error, since a
        // reply may consist of tool calls alone.
        return {content.text().value_or(joinedParts(content, "\n").value_or("")), parseNativeToolCalls(message)};
    }
    if (const Json& message = reply["message"]; message.object())
        return {message["content"].text().value_or(""), parseNativeToolCalls(message)};
    if (const auto text = reply["response"].text())
        return {*text};
    throw RavoAIClientError::emptyResponse();
}

NativeToolCalls parseNativeToolCalls(const Json& message) {
    const auto* entries = objectList(message["tool_calls"]);
    if (!entries)
        return {};
    NativeToolCalls result{.raw = *entries};
    for (const Json& entry : *entries) {
        const Json& arguments = entry["function"]["arguments"];
        if (const auto name = entry["function"]["name"].text()) {
            // Arguments come either as JSON inside a text or as a JSON object, and both are read.
            // A call without an id gets a fresh one.
            result.calls.push_back({entry["id"].text().value_or(uuidText(makeUuid())), *name,
                argumentsFrom(arguments.text() ? parsed(*arguments.text()) : arguments)});
        }
    }
    return result;
}

std::optional<RavoAgentToolCall> parseFallbackJSONToolCall(const QString& text) {
    // Spares ordinary answers the parsing.
    if (!text.contains("\"tool\""))
        return std::nullopt;
    const Json call = parsed(candidateJson(text));
    const QString name = call["tool"].text().value_or("").trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return RavoAgentToolCall{uuidText(makeUuid()), name, argumentsFrom(call["arguments"])};
}

} // namespace ravo
