#pragma once

#include "support/loopback/LoopbackReply.h"

#include <QMap>
#include <QTcpServer>

namespace ravo {

/// One request as the loopback server received it.
struct RecordedRequest {
    QByteArray method;
    /// Path and query, still percent-encoded.
    QByteArray target;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    /// Method and path, as in "GET /v1/me".
    QByteArray route() const;
    /// Empty when the request has no such header.
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

/// A scripted HTTP server on a free port of 127.0.0.1 that records what it is asked. It serves while
/// the test's event loop runs. A route without a script answers 404.
class LoopbackServer {
public:
    using Responder = std::function<Reply(const RecordedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" followed by `path`.
    QString url(const QString& path = {}) const;
    /// An origin at which connections are refused.
    static QString unreachableUrl();

    /// Scripts a route such as "POST /v1/logout", replacing its earlier script.
    void on(const QByteArray& route, const Responder& responder);
    void on(const QByteArray& route, const Reply& reply);
    /// One reply per request, in order; the last one repeats.
    void onEach(const QByteArray& route, std::vector<Reply> replies);

    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    std::vector<RecordedRequest> requests(const QByteArray& route) const;
    /// Rises when a request has arrived, and falls when a reply ends or its client hangs up.
    int openRequests() const { return m_openRequests; }

private:
    void serve(QTcpSocket* socket);
    Reply replyTo(const RecordedRequest& request);

    QMap<QByteArray, Responder> m_routes;
    std::vector<RecordedRequest> m_requests;
    int m_openRequests = 0;
    QTcpServer m_server;
};

} // namespace ravo
