#include "Platform/Net/HttpExchange.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Net/OneShotBody.h"
#include "Platform/Net/WebUrl.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace ravo {
namespace {

using Kind = HttpError::Kind;

/// It belongs to the application object, which it must not outlive.
QNetworkAccessManager& networkManager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QNetworkRequest networkRequest(const HttpRequest& request) {
    const auto url = parseWebUrl(request.url);
    if (!url)
        throw HttpError(Kind::invalidRequest, "The address is not a web address.");
    if (request.method.contains(' ') || hasControlCharacter(request.method))
        throw HttpError(Kind::invalidRequest, "The request method is not valid.");

    QNetworkRequest result(*url);
    for (const auto& [name, value] : request.headers) {
        if (hasControlCharacter(name + value))
            throw HttpError(Kind::invalidRequest, "A request header holds a control character.");
        result.setRawHeader(name, value.toUtf8());
    }
    // Left to itself, Qt would hand the credentials to any host that a redirect names.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto attribute : {QNetworkRequest::CookieLoadControlAttribute,
             QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::AuthenticationReuseAttribute})
        result.setAttribute(attribute, QNetworkRequest::Manual);
    // A body is never sent twice, so it must not go to a connection that the server is about to close as idle.
    result.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 1);
    return result;
}

QNetworkReply* issue(const HttpRequest& request) {
    QNetworkAccessManager& manager = networkManager();
    const QNetworkRequest head = networkRequest(request);
    if (request.body.isEmpty()) {
        // Only `post` states a length of 0, which servers insist on.
        return request.method == "POST" ? manager.post(head, QByteArray())
                                        : manager.sendCustomRequest(head, request.method);
    }
    auto body = std::make_unique<OneShotBody>(request.body);
    QNetworkReply* reply = manager.sendCustomRequest(head, request.method, body.get());
    body.release()->setParent(reply);
    return reply;
}

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(const QNetworkReply& reply) {
    return QList{301, 302, 303, 307, 308}.contains(statusOf(reply)) && reply.hasRawHeader("Location");
}

bool mayRedirect(const QNetworkRequest& sent, bool hasSecretBody, const QUrl& target) {
    if (hasSecretBody || sent.hasRawHeader("Authorization") || sent.hasRawHeader("Cookie")
        || !sent.url().userInfo().isEmpty())
        return isSameOrigin(sent.url(), target);
    return target.scheme() == "https" || target.scheme() == sent.url().scheme();
}

/// Only 307 and 308 ask for the same request again; after the others, the new address is just read.
HttpRequest redirected(HttpRequest request, int status, const QUrl& target) {
    request.url = target.toString(QUrl::FullyEncoded);
    if (status < 307 && request.method != "HEAD") {
        request.method = "GET";
        request.body.clear();
        std::erase_if(request.headers, [](const auto& header) { return header.first.toLower() == "content-type"; });
    }
    return request;
}

/// Qt calls an error status an error too. Its codes below those for content are about the connection.
bool isWhole(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::NoError
        || (statusOf(reply) >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied);
}

HttpError transportError(const QNetworkReply& reply) {
    const bool wasCutOff = reply.error() == QNetworkReply::ContentReSendError;
    return {Kind::transport, wasCutOff ? "The server closed the connection without a reply." : reply.errorString()};
}

} // namespace

HttpExchange::HttpExchange(Clock& clock, const std::function<HttpRequest()>& makeRequest, HttpStreamHandlers handlers)
    : QObject(&networkManager()),
      m_handlers(std::make_shared<HttpStreamHandlers>(std::move(handlers))),
      m_timer(clock) {
    try {
        start(makeRequest());
    } catch (const std::exception&) {
        const auto report = [this, failure = std::current_exception()] {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                fail(error);
            }
        };
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
    }
}

void HttpExchange::fail(const std::exception& error) {
    if (const auto handlers = end())
        callGuarded([&] { handlers->failed(error); });
}

std::shared_ptr<HttpStreamHandlers> HttpExchange::end() {
    if (!m_handlers)
        return nullptr;
    m_timer.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        // Not at once: we may be inside one of the reply's own signals.
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
    deleteLater();
    return std::exchange(m_handlers, nullptr);
}

void HttpExchange::start(const HttpRequest& request) {
    m_request = request;
    m_reply = issue(request);
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &HttpExchange::restartTimer);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::restartTimer);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::deliverReceived);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::finish);
    restartTimer();
}

void HttpExchange::restartTimer() {
    m_timer.start(m_request.timeout, [this] { fail(HttpError(Kind::timedOut, "The request timed out.")); });
}

void HttpExchange::followRedirect() {
    constexpr int maximumRedirects = 16;
    const QUrl target = m_reply->url().resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
    try {
        if (++m_redirectCount > maximumRedirects)
            throw HttpError(Kind::refusedRedirect, "The server redirected the request too often.");
        if (!mayRedirect(m_reply->request(), m_request.hasSecretBody, target))
            throw HttpError(Kind::refusedRedirect, "The server redirected the request to an unsafe address.");
        m_reply->disconnect(this);
        start(redirected(m_request, statusOf(*m_reply), target));
    } catch (const HttpError& error) {
        fail(error);
    }
}

void HttpExchange::deliverReceived() {
    restartTimer();
    if (isRedirect(*m_reply))
        return;
    // Held here, because a handler may end the exchange.
    const auto handlers = m_handlers;
    try {
        if (!std::exchange(m_hasDeliveredHead, true)) {
            HttpResponse head{.status = statusOf(*m_reply)};
            for (const auto& [name, value] : m_reply->rawHeaderPairs())
                head.headers.emplace_back(name, QString::fromUtf8(value));
            handlers->head(head);
        }
        if (const QByteArray bytes = m_reply->readAll(); isRunning() && !bytes.isEmpty())
            handlers->data(bytes);
    } catch (const std::exception& error) {
        fail(error);
    }
}

void HttpExchange::finish() {
    // Its head is all that counts of a redirect, which Qt ends with an error if it cannot rewind the body.
    if (isRedirect(*m_reply))
        return followRedirect();
    if (!isWhole(*m_reply))
        return fail(transportError(*m_reply));
    deliverReceived();
    if (const auto handlers = end())
        callGuarded(handlers->done);
}

} // namespace ravo
