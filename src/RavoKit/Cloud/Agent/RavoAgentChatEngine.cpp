/*
 * Runs a model in passes of request, reply and tool calls until it answers in words, a tool hands
 * over to a human, or the passes are used up. takeTurn() queues the calls of a reply,
 * executeNextCall() and takeResult() work through them one at a time, and endPass() sends the next
 * request or finishes. Each step that waits for an answer is wrapped by resuming(), which drops
 * the answer if the run has ended by then.
 */
#include "RavoKit/Cloud/Agent/RavoAgentChatEngine.h"

#include "Platform/Base/MainThread.h"
#include "RavoKit/Cloud/AI/BalanceReporter.h"
#include "RavoKit/Cloud/AI/ChatRequest.h"
#include "RavoKit/Cloud/Agent/AgentConversation.h"

#include <deque>

namespace ravo {
namespace {

constexpr int mostPasses = 14;

// The word may stand anywhere in the body, in any case. A body that cannot be decoded counts as
// empty.
bool refusesTools(const HttpResponse& response) {
    constexpr int badRequest = 400;
    return response.status == badRequest && decodeUtf8(response.body).value_or("").toLower().contains("tool");
}

} // namespace

// One loop in progress, with its own copies of engine, configuration and key. It must be owned by
// a shared_ptr before the first turn is sent, since otherwise weak_from_this() is empty and no
// step would ever resume.
class RavoAgentChatEngine::Run : public std::enable_shared_from_this<Run> {
public:
    enum class Tools { offered, withheld };

    Run(RavoAgentChatEngine engine, const RavoAgentRequest& request, RavoAgentHandlers handlers)
        : m_engine(std::move(engine)),
          m_config(request.config),
          m_apiKey(request.apiKey),
          m_handlers(std::move(handlers)),
          m_conversation(request.systemPrompt, request.history, request.userMessage),
          m_passesLeft(std::clamp(request.maxSteps, 1, mostPasses)) {
        std::ranges::transform(
            request.tools, std::back_inserter(m_tools), &RavoAgentToolDefinition::toOpenAIDictionary);
    }

    void sendSingleTurn(Tools tools) {
        const auto makeRequest = [&] {
            return chatRequest(m_config, m_apiKey, m_engine.m_accountManager,
                turnBody(
                    m_conversation.messages(), tools == Tools::offered ? m_tools : Json::Array(), m_config.provider));
        };
        // Gives nothing if the turn is to be sent again without tools.
        const auto interpret = [mayRetry = tools == Tools::offered && m_config.provider == RavoAIProvider::ollamaLocal,
                                   balance = BalanceReporter(m_config.provider)](const HttpResponse& response) -> Turn {
            // Must come before the success check, which would turn the refusal into an error. The
            // repeated turn withholds the tools, so mayRetry is false then and a second refusal
            // fails the run.
            if (mayRetry && refusesTools(response))
                return std::nullopt;
            if (!response.isSuccess())
                throw parseHTTPError(response.status, response.body);
            const Json reply = response.json();
            // Reported before the reply is read, so the balance still gets through when readTurn()
            // throws.
            if (reply.object())
                balance.report(extractBillingBalance(response, reply));
            return readTurn(reply);
        };
        m_call =
            m_engine.m_session.perform<Turn>(makeRequest, interpret, resuming(&Run::takeTurn), resuming(&Run::fail));
    }

    // Can be called again after the run has finished, as happens when the subscription is dropped
    // later.
    void end() {
        m_hasEnded = true;
        m_call = {};
    }

private:
    using Turn = std::optional<SingleTurnResult>;

    /// A handler that goes on with the run unless that has ended, and keeps it alive meanwhile.
    template <typename Value>
    std::function<void(const Value&)> resuming(void (Run::*step)(const Value&)) {
        // The run owns m_call, so a strong pointer in its handlers could keep both alive in a
        // cycle.
        return [weak = weak_from_this(), step](const Value& value) {
            const auto run = weak.lock();
            if (!run || run->m_hasEnded)
                return;
            try {
                (*run.*step)(value);
            } catch (const std::exception& error) {
                // The outcome has already been handed out, or the run was cancelled. Calling
                // fail() now would report a second outcome, so the exception goes on to the
                // caller.
                if (run->m_hasEnded)
                    throw;
                run->fail(error);
            }
        };
    }

    void takeTurn(const Turn& turn) {
        if (!turn)
            return sendSingleTurn(Tools::withheld);
        m_calls.assign(turn->tools.calls.begin(), turn->tools.calls.end());
        if (m_calls.empty()) {
            // Looked for only when the reply listed no calls. A text without a call is the final
            // answer.
            const auto written = parseFallbackJSONToolCall(turn->text);
            if (!written)
                return finish(nonEmpty(turn->text.trimmed()).value_or(ravoText("Done.", "Tamamlandı.")));
            m_calls.push_back(*written);
        }
        // The reply has to precede its results in the conversation, so it is added before the
        // first tool starts.
        m_conversation.addReply(*turn);
        executeNextCall();
    }

    void executeNextCall() {
        m_handlers.executeTool(m_calls.front(), [resume = resuming(&Run::takeResult)](RavoAgentToolResult result) {
            // Posting brings the result to the main thread. It also lets executeTool return first
            // when a tool answers at once, so that a series of quick tools does not nest ever
            // deeper.
            postToMainThread([resume, result = std::move(result)] { resume(result); });
        });
    }

    void takeResult(const RavoAgentToolResult& result) {
        // Unlike front(), at() throws on an empty queue, so a result that arrives when no call is
        // pending fails the run.
        const RavoAgentToolCall call = std::move(m_calls.at(0));
        m_calls.pop_front();
        m_handlers.onToolStep(
            {makeUuid(), call.name, summarizeCall(call), result.ok, m_engine.m_session.clock().now()});
        // The handler may have dropped the subscription, after which no further tool may start.
        if (m_hasEnded)
            return;
        m_conversation.addToolResult(call, result.output);
        // The other calls of the same reply still run, and only endPass() acts on the hand-over.
        // If two results ask for one, the later output is kept.
        if (result.requiresHumanAction)
            m_handOver = result.output;
        m_calls.empty() ? endPass() : executeNextCall();
    }

    void endPass() {
        if (m_handOver)
            return finish(*m_handOver);
        // With maxSteps 1 the tools of the first reply run, the count drops to 0 and the run
        // finishes with the notice. A turn repeated without tools uses up no pass.
        if (--m_passesLeft > 0)
            return sendSingleTurn(Tools::offered);
        finish(ravoText("Reached maximum tool steps for this turn. Ask a follow-up to continue.",
            "Bu tur için maksimum araç adımına ulaşıldı. Devam etmek için yeni bir talimat verebilirsiniz."));
    }

    // Ends the run before calling the handler, so an exception from it is not taken for a failure
    // of the run.
    void finish(const QString& answer) {
        end();
        m_handlers.done(answer);
    }

    void fail(const std::exception& error) {
        end();
        m_handlers.failed(error);
    }

    const RavoAgentChatEngine m_engine;
    const RavoAIConfig m_config;
    const QString m_apiKey;
    const RavoAgentHandlers m_handlers;
    Json::Array m_tools;

    AgentConversation m_conversation;
    std::deque<RavoAgentToolCall> m_calls;
    std::optional<QString> m_handOver;
    int m_passesLeft;
    bool m_hasEnded = false;
    HttpCall m_call;
};

Subscription RavoAgentChatEngine::runAgentLoop(const RavoAgentRequest& request, RavoAgentHandlers handlers) const {
    const auto run = std::make_shared<Run>(*this, request, std::move(handlers));
    run->sendSingleTurn(Run::Tools::offered);
    // The deleter holds the strong pointer that keeps the run alive between steps.
    return {run.get(), [run](void*) { run->end(); }};
}

QString RavoAgentChatEngine::friendlyErrorMessage(const std::exception& error, RavoLanguage language) {
    if (const auto* own = dynamic_cast<const RavoAIClientError*>(&error))
        return own->localizedDescription(language);

    const QString description = errorDescription(error);
    const auto mentions = [lower = description.toLower()](std::initializer_list<const char*> signs) {
        return std::ranges::any_of(signs, [&](const char* sign) { return lower.contains(sign); });
    };
    // The signs must be in lower case, as the description is lowered before the search. This list
    // is tried first, so a description with signs from both lists gets the connection message.
    if (mentions({"11434", "1234", "could not connect", "connection refused"}))
        return ravoText(
            "Could not reach your local AI server (Ollama / LM Studio). Start it or switch to Quenlo Credits in AI Settings.",
            "Yerel AI motoruna (Ollama / LM Studio) ulaşılamadı. Uygulamanın açık olduğundan emin olun veya AI Ayarları'ndan Quenlo Kredisi seçin.",
            language);
    if (mentions({"401", "unauthorized", "invalid_api_key"}))
        return ravoText("Authentication failed. Check your Quenlo sign-in or API key in Settings → AI Assistant.",
            "Kimlik doğrulama başarısız. Ayarlar → AI Asistan bölümünden Quenlo oturumunuzu veya API anahtarınızı kontrol edin.",
            language);
    return description;
}

} // namespace ravo
