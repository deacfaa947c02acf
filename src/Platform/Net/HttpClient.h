#pragma once

#include "Platform/Base/Clock.h"
#include "Platform/Net/HttpMessages.h"

#include <QPointer>

namespace ravo {

using FailureHandler = std::function<void(const std::exception&)>;

/// A request under way. Destroying it ends the request, and no handler runs afterwards; a handler may do that too.
class [[nodiscard]] HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(QObject* exchange) : m_exchange(exchange) {}
    HttpCall(HttpCall&& other) noexcept : m_exchange(std::exchange(other.m_exchange, nullptr)) {}
    HttpCall& operator=(HttpCall other) noexcept;
    ~HttpCall();

    /// Until its last handler is called.
    bool isRunning() const;
    /// Ends the request, and reports that at once as an HttpError.
    void cancel();

private:
    QPointer<QObject> m_exchange;
};

/// Handlers for a reply that is read as it comes. Exactly one of the last two ends it. What `head` or `data` throws
/// ends the request and goes to `failed`.
struct HttpStreamHandlers {
    /// Once, before any data, with an empty body.
    std::function<void(const HttpResponse&)> head;
    std::function<void(const QByteArray&)> data;
    std::function<void()> done;
    FailureHandler failed;
};

/// Speaks HTTP without blocking, keeps no cookies and no cache, and does not send a body again after a failure. Main
/// thread only. Handlers never run before the function that was given them has returned.
class HttpClient {
public:
    explicit HttpClient(Clock& clock = Clock::system()) : m_clock(&clock) {}

    Clock& clock() const { return *m_clock; }

    /// What `makeRequest` throws goes to `failed`.
    HttpCall stream(const std::function<HttpRequest()>& makeRequest, HttpStreamHandlers handlers) const;

    HttpCall send(
        const HttpRequest& request, std::function<void(const HttpResponse&)> done, FailureHandler failed) const {
        return receiveWhole([&] { return request; }, std::move(done), std::move(failed));
    }

    /// One operation of a web service: `done` gets what `interpret` makes of the reply, and `failed` gets whatever
    /// goes wrong, including what `makeRequest` or `interpret` throws.
    template <typename Result, typename Interpret>
    HttpCall perform(const std::function<HttpRequest()>& makeRequest, Interpret interpret,
        std::function<void(Result)> done, FailureHandler failed) const {
        const auto received = [interpret, done = std::move(done), failed](const HttpResponse& response) {
            std::optional<std::decay_t<Result>> result;
            try {
                result.emplace(interpret(response));
            } catch (const std::exception& error) {
                return failed(error);
            }
            done(std::move(*result));
        };
        return receiveWhole(makeRequest, received, failed);
    }

private:
    HttpCall receiveWhole(const std::function<HttpRequest()>& makeRequest,
        std::function<void(const HttpResponse&)> done, FailureHandler failed) const;

    Clock* m_clock;
};

} // namespace ravo
