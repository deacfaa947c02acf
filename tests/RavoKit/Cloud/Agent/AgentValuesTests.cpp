/*
 * Checks the agent's values without sending a request: loose JSON values in their two encodings,
 * stored messages, model replies read into text and tool calls, and the conversation built for the
 * next request. Two helpers make values and calls from JSON text, so that the cases read like the
 * data on the wire.
 */
#include "../AI/ChatFixture.h"
#include "RavoKit/Cloud/AI/RavoAIClientError.h"
#include "RavoKit/Cloud/Agent/AgentConversation.h"

namespace ravo {
namespace {

AnySendableValue valueOf(QByteArrayView text) {
    return AnySendableValue::fromFoundation(json(text));
}

// The id and the name are fixed, so a call read from a reply with the same two can be compared as
// a whole. The arguments must be a JSON object, or std::get throws.
RavoAgentToolCall callWith(QByteArrayView arguments) {
    return {"1", "f", std::get<AnySendableValue::Object>(valueOf(arguments).value)};
}

TEST(AnySendableValue, SurvivesBothOfItsJsonForms) {
    constexpr auto plain = R"({"a":[1,2.5,"t",true,null,{"b":{}}]})";
    EXPECT_EQ(valueOf(plain).toFoundation().encoded(), plain);
    EXPECT_EQ(decodeJson<AnySendableValue>(encodeJson(valueOf(plain))), valueOf(plain));
    // The stored form names the kind of each value and puts its content under "_0". Null has no
    // content and holds an empty object.
    EXPECT_EQ(encodeJson(valueOf("[null,5]")), R"({"array":{"_0":[{"null":{}},{"number":{"_0":5}}]}})");
    EXPECT_EQ(decodeJson<AnySendableValue>(R"({"string":{"_0":"s"},"other":1})"), valueOf("\"s\""));
    // In turn: no kind, two kinds, null without its object, a bool holding a number, and a bool
    // without content.
    for (const char* bad :
        {"{}", R"({"string":{"_0":""},"null":{}})", R"({"null":1})", R"({"bool":{"_0":1}})", R"({"bool":{}})"})
        EXPECT_FALSE(tryDecodeJson<AnySendableValue>(bad)) << bad;
}

TEST(AnySendableValue, IsReadLeniently) {
    // Each row gives the text, the flag and the integer read from the source. Numbers are cut
    // towards zero, so -3.9 gives -3, and 1e300 gives no integer because it exceeds 64 bits.
    // Strings are stricter: "+7" counts as an integer, but " 1" and "4.0" don't. A string always
    // yields a flag, a number never does.
    const std::tuple<const char*, std::optional<QString>, std::optional<bool>, std::optional<std::int64_t>> cases[] = {
        {"5", "5", {}, 5}, {"-0.0", "0", {}, 0}, {"-3.9", "-3.9", {}, -3}, {"1e18", "1000000000000000000", {}, 1e18},
        {"1e300", "1e+300", {}, {}}, {"false", "false", false, {}}, {"\"YES\"", "YES", true, {}},
        {"\"+7\"", "+7", false, 7}, {"\"-0\"", "-0", false, 0}, {"\" 1\"", " 1", false, {}},
        {"\"4.0\"", "4.0", false, {}}, {"\"99999999999999999999\"", "99999999999999999999", false, {}},
        {"\"y\"", "y", false, {}}, {"\"\"", "", false, {}}, {"2.5", "2.5", {}, 2}, {"[]", {}, {}, {}}};
    for (const auto& [source, text, flag, integer] : cases) {
        const AnySendableValue value = valueOf(source);
        EXPECT_EQ(std::tuple(value.stringValue(), value.boolValue(), value.intValue()), std::tuple(text, flag, integer))
            << source;
    }
}

TEST(AgentTranscript, IsStoredWhole) {
    const Date time = dateFromUnixTime(1'800'000'000);
    const RavoAgentChatMessage message{
        makeUuid(), RavoAgentChatRole::assistant, "t", {{makeUuid(), "f", "f()", true, time}}, true, time};
    EXPECT_EQ(decodeJson<RavoAgentChatMessage>(encodeJson(message)), message);
    // An unknown role makes decoding fail instead of falling back on a known one.
    EXPECT_FALSE(tryDecodeJson<RavoAgentChatMessage>(encodeJson(message).replace("assistant", "system")));
}

TEST(AgentTurn, ReadsEachShapeOfReply) {
    EXPECT_EQ(readTurn(json(R"({"choices":[{"message":{"content":[{"text":"a"},{},{"text":"b"}]}}]})")).text, "a\nb");
    EXPECT_EQ(readTurn(json(R"({"choices":[{}],"response":"r"})")).text, "r");
    EXPECT_THROW(readTurn(json("[]")), RavoAIClientError);

    // Arguments may come as an object or as encoded JSON, and both give the same call. "[1]" is no
    // object, so g gets no arguments, and its missing id is replaced by a new UUID. The entry
    // without a function yields no call but stays in the raw list, hence three calls and four raw
    // entries.
    const auto [calls, raw] = readTurn(json(R"({"message":{"tool_calls":[
        {"id":"1","function":{"name":"f","arguments":"{\"n\":1}"}}, {"id":"1","function":{"name":"f","arguments":{"n":1}}},
        {"function":{"name":"g","arguments":"[1]"}}, {"id":"nameless"}]}})"))
                                  .tools;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(raw.size(), 4u);
    EXPECT_EQ(calls[0], callWith(R"({"n":1})"));
    EXPECT_EQ(calls[1], calls[0]);
    EXPECT_TRUE(parseUuid(calls[2].id) && calls[2].arguments.empty());
    EXPECT_TRUE(parseNativeToolCalls(json(R"({"tool_calls":[{"function":{"name":"f"}},1]})")).raw.empty());
}

TEST(AgentTurn, FindsACallWrittenAsText) {
    // A call counts when it is the whole text or stands in a fenced block, but not in the middle
    // of a sentence. A fence inside a JSON string must not be taken for a real one.
    const std::pair<const char*, QString> cases[] = {{R"( {"tool":" f ","arguments":{"n":1}} )", "f(n=1)"},
        {"So:\n```json\n{\"tool\":\"f\",\"arguments\":[]}\n``` there", "f"}, {R"({"tool":"f","note":"```json"})", "f"},
        {R"(I could use {"tool":"f"})", ""}, {R"({"tool":" "})", ""}, {R"({"name":"tool"})", ""}};
    for (const auto& [text, summary] : cases) {
        const auto call = parseFallbackJSONToolCall(text);
        EXPECT_EQ(call ? summarizeCall(*call) : "", summary) << text;
    }
}

TEST(AgentConversation, SummarizesCallsWithoutSecrets) {
    // Only the first two arguments in key order are shown, so "query" is left out. Capitals sort
    // first, which puts "List" before "apiToken".
    EXPECT_EQ(summarizeCall(callWith(R"({"query":"q","page":2,"limit":5})")), "f(limit=5, page=2)");
    EXPECT_EQ(summarizeCall(callWith(R"({"apiToken":"s3cret","List":[]})")), "f(List=…, apiToken=••••)");
    EXPECT_EQ(summarizeCall(callWith("{\"a\":\"" + QByteArray(40, 'x') + "\"}")), "f(a=" + QString(36, u'x') + "…)");
}

TEST(AgentConversation, KeepsWhatFitsOfTheHistoryAndOfAResult) {
    std::vector<RavoAgentChatMessage> history(15, {.text = "old"});
    history[5].isError = true;
    history[6].text = " \n";
    // Each note takes two UTF-16 units. The limit of 2400 counts whole characters, so no pair is
    // split.
    history[14] = {.role = RavoAgentChatRole::assistant, .text = QString("🎵").repeated(3000)};
    AgentConversation conversation("", history, "new");
    conversation.addToolResult(callWith("{}"), QString(6001, u'x'));

    const auto& messages = conversation.messages();
    // The eleven are the system prompt, eight messages of the history, the new message and the
    // tool result. Index 8 is therefore the last of the history, and index 10 the result.
    ASSERT_EQ(messages.size(), 11u);
    EXPECT_EQ(messages[8], Json(Json::Object{{"role", "assistant"}, {"content", QString("🎵").repeated(2400)}}));
    EXPECT_EQ(messages[10]["content"].text(), "[Tool result for f]:\n" + QString(6000, u'x') + "\n…[truncated]");
}

} // namespace
} // namespace ravo
