/*
 * Runs the agent loop against scripted model replies. A reply with tool calls makes the engine run
 * the tools, send their results back and ask again, until a reply brings only text, a tool hands
 * over, the step limit is reached or something fails. The fixture records finished steps and turns
 * the answer or the error into the string a user would read. The server keeps the requests, so
 * tests count the passes by them and read the conversation from a later one's body.
 */
#include "RavoKit/Cloud/Agent/RavoAgentChatEngine.h"

#include "../AI/ChatFixture.h"
#include "RavoKit/Cloud/AI/RavoAIClientError.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"

namespace ravo {
namespace {

// The first call has encoded arguments and the second has none. The text is also used in an
// expected request, because the engine must return the calls to the model as they came.
const QByteArray twoCalls = R"([{"id":"1","function":{"name":"find","arguments":"{\"q\":\"jazz\"}"}},
    {"id":"2","function":{"name":"play"}}])";

Reply callingTools() {
    return Reply::json(R"({"choices":[{"message":{"content":null,"tool_calls":)" + twoCalls + "}}]}");
}

Reply saying(const QString& text) {
    return Reply::json(Json(Json::Object{{"message", Json::Object{{"content", text}}}}).encoded());
}

struct AgentEngine : ChatFixture {
    RavoAgentChatEngine engine{HttpClient(clock), account};
    RavoAgentRequest request{.systemPrompt = "s",
        .userMessage = "u",
        .tools = {{"find", "Finds."}},
        .config = config(quenloCredits),
        .maxSteps = 5};
    QStringList steps;
    // Only "find" succeeds, so "play" shows that a failed tool doesn't end the loop.
    RavoAgentHandlers handlers{.executeTool =
                                   [](const RavoAgentToolCall& call, auto done) {
                                       done({call.name == "find", "ran " + call.name});
                                   },
        .onToolStep = [this](const RavoAgentStepRecord& step) { steps << step.summary + (step.ok ? "" : " failed"); }};

    /// The answer, or the error as the user reads it.
    QString run() {
        Awaited<QString> answer;
        // Set anew for each run, so a test can replace the other handlers but not these two.
        handlers.done = answer.done();
        handlers.failed = [&](const std::exception& error) {
            answer.done()(RavoAgentChatEngine::friendlyErrorMessage(error, RavoLanguage::en));
        };
        // Has to live until the answer is in, since dropping it stops the loop.
        const auto running = engine.runAgentLoop(request, handlers);
        return answer.result();
    }
    Json sent(std::size_t index) const { return json(server.requests().at(index).body); }
};

TEST_F(AgentEngine, RunsToolsUntilTheModelAnswers) {
    server.onEach(chat, {callingTools().header("X-Quenlo-Available-Usd", "3"), saying(" Playing. ")});
    EXPECT_EQ(run(), "Playing.");
    EXPECT_EQ(steps, (QStringList{"find(q=jazz)", "play failed"}));
    EXPECT_EQ(lastRequest().header("Authorization"), "Bearer saved-token");
    // The assistant's null content is left out, and each result follows under the id of its call.
    // The failed tool's output is sent as well.
    EXPECT_EQ(sent(1),
        json(R"({"model":"m","stream":false,"tool_choice":"auto",
        "tools":[{"type":"function","function":{"name":"find","description":"Finds.","parameters":{}}}],
        "messages":[{"role":"system","content":"s"},{"role":"user","content":"u"},
            {"role":"assistant","tool_calls":)"
            + twoCalls + R"(},
            {"role":"tool","tool_call_id":"1","name":"find","content":"ran find"},
            {"role":"tool","tool_call_id":"2","name":"play","content":"ran play"}]})"));
    EXPECT_EQ(RavoCreditsAccountStore::shared().profile().value().availableMicros, 3'000'000);
}

TEST_F(AgentEngine, FallsBackToTextWhenALocalModelHasNoTools) {
    const Reply refusal = Reply::json(R"({"error":"m does not support Tools"})", 400);
    // The first run takes four replies. Each of its two passes is refused with tools and repeated
    // without them: the first repeat brings a call written as text, the second a blank answer,
    // which becomes "Done.".
    server.onEach(chat, {refusal, saying(R"({"tool":"find"})"), refusal, saying(" \n"), refusal});
    request.config = config(ollamaLocal);
    EXPECT_EQ(run(), "Done.");
    EXPECT_TRUE(sent(0)["tools"].array() && sent(0)["tool_choice"].isNull());
    EXPECT_TRUE(sent(1)["tools"].isNull());
    const Json afterTheCall = sent(3);
    const Json::Array& messages = afterTheCall["messages"].elements();
    EXPECT_EQ(messages.at(2), json(R"({"role":"assistant","content":"{\"tool\":\"find\"}"})"));
    EXPECT_EQ(messages.at(3), json(R"({"role":"user","content":"[Tool result for find]:\nran find"})"));

    // Now the repeat without tools is refused as well, so the error reaches the user. That makes 4
    // + 2 = 6 requests.
    EXPECT_EQ(run(), "HTTP 400: m does not support Tools");
    EXPECT_EQ(server.requests().size(), 6u);
    request.config = config(quenloCredits);
    // The fallback is for local models only: with this provider the refusal ends the run after one
    // request.
    run();
    EXPECT_EQ(server.requests().size(), 7u);
}

TEST_F(AgentEngine, StopsAtTheStepLimit) {
    server.on(chat, callingTools());
    // The limit is kept between 1 and 14, so -1 still allows one pass and 100 allows no more than
    // 14. Each pass runs both tools, which makes 28 steps for the last case.
    for (const auto& [maxSteps, passes] : {std::pair{-1, 1}, {3, 3}, {100, 14}}) {
        const auto before = std::ssize(server.requests());
        steps.clear();
        request.maxSteps = maxSteps;
        EXPECT_EQ(run(), "Reached maximum tool steps for this turn. Ask a follow-up to continue.");
        EXPECT_EQ(std::ssize(server.requests()) - before, passes);
        EXPECT_EQ(steps.size(), 2 * passes);
    }
}

TEST_F(AgentEngine, HandsOverAfterTheRemainingCalls) {
    // Longer than the 6000 characters kept of a tool result in the conversation. A handed-over
    // text becomes the answer and must stay whole.
    const QString question(7000, u'?');
    server.on(chat, callingTools());
    handlers.executeTool = [&](const RavoAgentToolCall& call, auto done) {
        // The third member hands the turn over to the user. "play" comes after it in the same
        // reply and still runs, but the model isn't asked again.
        done(call.name == "find" ? RavoAgentToolResult{true, question, true} : RavoAgentToolResult{true, "played"});
    };
    EXPECT_EQ(run(), question);
    EXPECT_EQ(steps.size(), 2);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(AgentEngine, RunsNoFurtherToolOnceDropped) {
    server.on(chat, callingTools());
    std::vector<RavoAgentHandlers::ToolDone> waiting;
    // Keeps the callback instead of calling it, so that the test decides when the tool finishes.
    handlers.executeTool = [&](const auto&, auto done) { waiting.push_back(done); };
    Subscription running;
    // Drops the loop from inside its own handler, between the first tool and the second.
    handlers.onToolStep = [&](const auto&) { running.reset(); };
    running = engine.runAgentLoop(request, handlers);
    ASSERT_TRUE(eventually([&] { return !waiting.empty(); }));
    waiting[0]({});
    ASSERT_TRUE(eventually([&] { return !running; }));
    // Gives a second tool the chance to start, which would show as another entry in waiting.
    processEvents();
    EXPECT_EQ(waiting.size(), 1u);
}

TEST_F(AgentEngine, ExplainsFailures) {
    LoopbackServer other;
    // The saved token isn't used for a foreign address, so the run ends before a request is made.
    request.config.endpointURL = other.url("/chat");
    EXPECT_EQ(run(), errorDescription(RavoAIClientError::missingAPIKey()));
    server.on(chat, Reply::redirect(other.url("/chat")));
    request.config = config(quenloCredits);
    EXPECT_EQ(run(), "The server redirected the request to an unsafe address.");
    EXPECT_TRUE(other.requests().empty());

    request.config = {ollamaLocal, LoopbackServer::unreachableUrl()};
    EXPECT_TRUE(run().startsWith("Could not reach your local AI server"));
    // A plain error is recognised by its words alone and explained in the chosen language.
    EXPECT_TRUE(
        RavoAgentChatEngine::friendlyErrorMessage(Error("Unauthorized"), RavoLanguage::tr).startsWith("Kimlik"));

    server.on(chat, callingTools());
    request.config = config(ollamaLocal);
    // A tool that throws ends the whole run with its own message, unlike one that reports a failed
    // result.
    handlers.executeTool = [](const auto&, auto) { throw Error("The tool broke."); };
    EXPECT_EQ(run(), "The tool broke.");
}

} // namespace
} // namespace ravo
