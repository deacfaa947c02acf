#include "Platform/Net/HttpExchange.h"

#include "Platform/Base/MainThread.h"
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
    constexpr int maximumRedirects = 16;
    result.setMaximumRedirectsAllowed(maximumRedirects);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    for (const auto attribute : {QNetworkRequest::CookieLoadControlAttribute,
             QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::AuthenticationReuseAttribute})
        result.setAttribute(attribute, QNetworkRequest::Manual);
    return result;
}

/// Qt repeats a body after a 307 or 308 only for the methods that it knows by name.
QNetworkReply* issue(const QNetworkRequest& request, const QByteArray& method, const QByteArray& body) {
    QNetworkAccessManager& manager = networkManager();
    if (method == "POST")
        return manager.post(request, body);
    if (method == "PUT")
        return manager.put(request, body);
    if (method == "GET")
        return manager.get(request);
    return body.isEmpty() ? manager.sendCustomRequest(request, method)
                          : manager.sendCustomRequest(request, method, body);
}

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Qt calls an error status an error too. Its codes below those for content are about the connection.
bool isWhole(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::NoError
        || (statusOf(reply) >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied);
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
    const QNetworkRequest prepared = networkRequest(request);
    m_carriesCredentials = request.hasSecretBody || prepared.hasRawHeader("Authorization")
        || prepared.hasRawHeader("Cookie") || !prepared.url().userInfo().isEmpty();
    m_isSecure = prepared.url().scheme() == "https";
    m_timeout = request.timeout;
    m_reply = issue(prepared, request.method, request.body);
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &HttpExchange::restartTimer);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::restartTimer);
    connect(m_reply, &QNetworkReply::redirected, this, &HttpExchange::considerRedirect);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::deliverReceived);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::finish);
    restartTimer();
}

void HttpExchange::restartTimer() {
    m_timer.start(m_timeout, [this] { fail(HttpError(Kind::timedOut, "The request timed out.")); });
}

void HttpExchange::considerRedirect(const QUrl& target) {
    const bool isAllowed = m_carriesCredentials
        ? isSameOrigin(m_reply->request().url(), target)
        : target.scheme() == "https" || (target.scheme() == "http" && !m_isSecure);
    if (!isAllowed)
        return fail(
            HttpError(Kind::refusedRedirect, "The server redirected the request to an address that may not have it."));
    m_isSecure = target.scheme() == "https";
    Q_EMIT m_reply->redirectAllowed();
}

void HttpExchange::deliverReceived() {
    restartTimer();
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
    if (!isWhole(*m_reply))
        return fail(HttpError(Kind::transport, m_reply->errorString()));
    deliverReceived();
    if (const auto handlers = end())
        callGuarded(handlers->done);
}

} // namespace ravo
