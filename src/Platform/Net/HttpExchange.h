#pragma once

#include "Platform/Net/HttpClient.h"

#include <QObject>

class QNetworkReply;

namespace ravo {

/// One request with its redirects and its time limit. It deletes itself once it has ended. Only HttpClient and
/// HttpCall use it. Main thread only.
class HttpExchange : public QObject {
public:
    HttpExchange(Clock& clock, const std::function<HttpRequest()>& makeRequest, HttpStreamHandlers handlers);

    bool isRunning() const { return m_handlers != nullptr; }
    void fail(const std::exception& error);
    /// Ends without a word, and returns the handlers if it had not ended before.
    std::shared_ptr<HttpStreamHandlers> end();

private:
    void start(const HttpRequest& request);
    void restartTimer();
    void followRedirect();
    void deliverReceived();
    void finish();

    std::shared_ptr<HttpStreamHandlers> m_handlers;
    Timer m_timer;
    HttpRequest m_request;
    QNetworkReply* m_reply = nullptr;
    int m_redirectCount = 0;
    bool m_hasDeliveredHead = false;
};

} // namespace ravo
