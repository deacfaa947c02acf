/*
 * Ties the life of a request to its HttpCall, while an HttpExchange does the work and deletes
 * itself once ended. The handle's QPointer then turns null, which is why each method tests it
 * first.
 */
#include "Platform/Net/HttpClient.h"

#include "Platform/Net/HttpExchange.h"

namespace ravo {
namespace {

// The cast is unchecked, so an HttpCall must only ever be given an HttpExchange.
HttpExchange* exchangeOf(const QPointer<QObject>& object) {
    return static_cast<HttpExchange*>(object.data());
}

} // namespace

// The previous exchange leaves in the parameter, whose destructor ends it without calling a
// handler.
HttpCall& HttpCall::operator=(HttpCall other) noexcept {
    m_exchange.swap(other.m_exchange);
    return *this;
}

HttpCall::~HttpCall() {
    if (m_exchange)
        exchangeOf(m_exchange)->end();
}

bool HttpCall::isRunning() const {
    return m_exchange && exchangeOf(m_exchange)->isRunning();
}

void HttpCall::cancel() {
    if (m_exchange)
        exchangeOf(m_exchange)->fail(HttpError(HttpError::Kind::cancelled, "The request was cancelled."));
}

HttpCall HttpClient::stream(const std::function<HttpRequest()>& makeRequest, HttpStreamHandlers handlers) const {
    return HttpCall(new HttpExchange(*m_clock, makeRequest, std::move(handlers)));
}

HttpCall HttpClient::receiveWhole(const std::function<HttpRequest()>& makeRequest,
    std::function<void(const HttpResponse&)> done, FailureHandler failed) const {
    // The handlers share this response: head overwrites it with an empty body, then data appends.
    const auto response = std::make_shared<HttpResponse>();
    return stream(makeRequest,
        {
            .head = [response](const HttpResponse& head) { *response = head; },
            .data = [response](const QByteArray& bytes) { response->body += bytes; },
            .done = [response, done = std::move(done)] { done(*response); },
            .failed = std::move(failed),
        });
}

} // namespace ravo
