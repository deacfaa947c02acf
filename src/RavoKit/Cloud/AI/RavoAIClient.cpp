/*
 * Sends a system and a user prompt as one chat request, and returns the reply either whole or
 * piece by piece. Both ways share buildRequest() and fix the receiver of the balance when the call
 * starts. In a stream, the network callbacks share one Stream object: they append bytes to its
 * reader, and deliver() then passes on whatever can be read and ends the call on completion or
 * error.
 */
#include "RavoKit/Cloud/AI/RavoAIClient.h"

#include "RavoKit/Cloud/AI/ChatRequest.h"
#include "RavoKit/Cloud/AI/ChatStreamReader.h"

namespace ravo {
namespace {

constexpr Seconds streamTimeout{180};

// The callbacks share ownership of this object, while the call is held weakly. That leaves the
// consumer's subscription as the call's lasting owner, so an expired pointer means that it was
// dropped.
struct Stream {
    ChatStreamReader reader;
    BalanceReporter balance;
    RavoAIStreamHandlers handlers;
    /// The consumer holds the call, and may drop it from inside any handler.
    std::weak_ptr<HttpCall> call;

    void deliver() {
        try {
            while (const auto piece = reader.nextPiece()) {
                handlers.piece(*piece);
                // One batch of bytes can hold several pieces, so without this check a consumer
                // that has just dropped the call would still get the rest.
                if (call.expired())
                    return;
            }
        } catch (const std::exception& error) {
            // Exceptions thrown by the piece handler arrive here too, not just those of the
            // reader.
            if (hangUp())
                handlers.failed(error);
            return;
        }
        // Hanging up before anything is reported keeps later bytes, or the end of the body after
        // an end marker, from finishing the stream a second time.
        if (!reader.hasEnded() || !hangUp())
            return;
        balance.report(reader.balance());
        // The balance handler may have dropped the call as well, so this is checked once more.
        if (!call.expired())
            handlers.done();
    }

    /// False if nobody listens any more.
    bool hangUp() const {
        // The lock keeps the call alive while it is replaced by an empty one, which cancels the
        // request.
        const auto held = call.lock();
        if (held)
            *held = {};
        return held != nullptr;
    }
};

} // namespace

RavoAIClient::RavoAIClient(
    HttpClient session, RavoCreditsAccountManager accountManager, BalanceReporter::Handler onBillingUpdate)
    : m_session(session), m_accountManager(std::move(accountManager)), m_onBillingUpdate(std::move(onBillingUpdate)) {}

HttpCall RavoAIClient::complete(const QString& systemPrompt, const QString& userPrompt, const RavoAIConfig& config,
    const QString& apiKey, std::function<void(QString)> done, FailureHandler failed) const {
    // The lambda has its own copy of the reporter and does not touch the client, which may be gone
    // when the response comes.
    const auto interpret = [balance = BalanceReporter(config.provider, m_onBillingUpdate)](
                               const HttpResponse& response) {
        if (!response.isSuccess())
            throw parseHTTPError(response.status, response.body);
        const Json reply = response.json();
        // Reported before the text is looked for, so a reply without text still updates the
        // balance.
        balance.report(extractBillingBalance(response, reply));
        if (const auto text = extractNonStreamingContent(reply))
            return *text;
        throw RavoAIClientError::emptyResponse();
    };
    // The builder captures the arguments by reference, so it must run before this function
    // returns.
    return m_session.perform([&] { return buildRequest(systemPrompt, userPrompt, config, apiKey, Delivery::whole); },
        interpret, std::move(done), std::move(failed));
}

Subscription RavoAIClient::completeStreaming(const QString& systemPrompt, const QString& userPrompt,
    const RavoAIConfig& config, const QString& apiKey, RavoAIStreamHandlers handlers) const {
    // The empty call is made first because the Stream needs a pointer to it before the real call
    // exists. That one is moved in below.
    const auto call = std::make_shared<HttpCall>();
    const auto stream = std::make_shared<Stream>(Stream{ChatStreamReader(config.provider),
        BalanceReporter(config.provider, m_onBillingUpdate), std::move(handlers), call});
    const auto received = [stream](const QByteArray& bytes) {
        stream->reader.append(bytes);
        stream->deliver();
    };
    const auto ended = [stream] {
        // Closing first lets deliver() read a last line without a break, or an error body below
        // the size limit. A body that simply stops without an end marker also counts as done.
        stream->reader.close();
        stream->deliver();
    };
    *call = m_session.stream([&] { return buildRequest(systemPrompt, userPrompt, config, apiKey, Delivery::streamed); },
        {[stream](const HttpResponse& head) { stream->reader.begin(head); }, received, ended, stream->handlers.failed});
    return call;
}

HttpRequest RavoAIClient::buildRequest(const QString& systemPrompt, const QString& userPrompt,
    const RavoAIConfig& config, const QString& apiKey, Delivery delivery) const {
    const bool isStreamed = delivery == Delivery::streamed;
    const bool isOllama = config.provider == RavoAIProvider::ollamaLocal;
    Json::Object body{{"messages", Json::Array{chatMessage("system", systemPrompt), chatMessage("user", userPrompt)}}};
    // Ollama streams unless it is told not to.
    if (isStreamed || isOllama)
        body["stream"] = isStreamed;

    HttpRequest request = chatRequest(config, apiKey, m_accountManager, std::move(body));
    // This must follow chatRequest(), which sets the shorter timeout for whole replies.
    if (isStreamed)
        request.timeout = streamTimeout;
    if (isStreamed && !isOllama)
        request.headers.emplace_back("Accept", "text/event-stream");
    return request;
}

} // namespace ravo
