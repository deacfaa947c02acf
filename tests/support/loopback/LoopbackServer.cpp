/*
 * Answers HTTP requests from scripts, all on the event loop of the thread that made the server.
 * Each socket gathers bytes until parseRequest finds a whole request; replyTo then records it and
 * asks the route's responder, and play writes the resulting steps. A closed gate suspends play,
 * and opening it continues with the remaining steps. Each reply ends by closing its connection.
 */
#include "support/loopback/LoopbackServer.h"

#include <QPointer>
#include <QTcpSocket>

#include <stdexcept>

namespace ravo {
namespace {

/// Nothing until the whole request has arrived.
std::optional<RecordedRequest> parseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    // Splitting at the line feed leaves a carriage return on each header line, which trimmed()
    // removes from the value.
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> words = lines.first().split(' ');
    RecordedRequest request;
    request.method = words.value(0);
    request.target = words.value(1);
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    const qsizetype bodyStart = headEnd + 4;
    // A missing Content-Length converts to 0, so such a request is complete with its head. With a
    // length of 5 and 3 body bytes here, the caller has to wait for more.
    if (bytes.size() - bodyStart < request.header("Content-Length").toLongLong())
        return std::nullopt;
    request.body = bytes.mid(bodyStart);
    return request;
}

void play(const QPointer<QTcpSocket>& socket, const std::vector<Reply::Step>& steps, std::size_t index = 0) {
    // A gate may open long after the client has gone: the pointer is null once the socket is
    // deleted, and the state covers the time before that.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    for (; index < steps.size(); ++index) {
        if (const auto* bytes = std::get_if<QByteArray>(&steps[index])) {
            socket->write(*bytes);
        } else if (const Gate& gate = std::get<Gate>(steps[index]); !gate.isOpen()) {
            // Only the steps behind the gate, or the gate would keep itself alive.
            const std::vector rest(steps.begin() + std::ptrdiff_t(index) + 1, steps.end());
            gate.whenOpened([socket, rest] { play(socket, rest); });
            return;
        }
    }
    // Closes only after the bytes already written have been sent.
    socket->disconnectFromHost();
}

} // namespace

QByteArray RecordedRequest::route() const {
    return method + ' ' + target.split('?').first();
}

LoopbackServer::LoopbackServer() {
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_server.errorString().toStdString());
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

LoopbackServer::~LoopbackServer() {
    // The sockets are children of m_server and die with it. Their handlers capture this server, so
    // they are cut off before that can set them off.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect();
}

QString LoopbackServer::url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

QString LoopbackServer::unreachableUrl() {
    // Below the range that the kernel hands out, so no server of a parallel test can be there.
    return "http://127.0.0.1:1";
}

void LoopbackServer::on(const QByteArray& route, const Responder& responder) {
    m_routes.insert(route, responder);
}

void LoopbackServer::on(const QByteArray& route, const Reply& reply) {
    onEach(route, {reply});
}

void LoopbackServer::onEach(const QByteArray& route, std::vector<Reply> replies) {
    // The counter lives in the responder, so scripting the route again starts from the first
    // reply. Two replies A and B answer three requests with A, B, B. The list must not be empty,
    // as its size less one is the last index.
    on(route, [replies = std::move(replies), next = std::size_t(0)](const RecordedRequest&) mutable {
        return replies[std::min(next++, replies.size() - 1)];
    });
}

std::vector<RecordedRequest> LoopbackServer::requests(const QByteArray& route) const {
    std::vector<RecordedRequest> matching = m_requests;
    std::erase_if(matching, [&](const RecordedRequest& request) { return request.route() != route; });
    return matching;
}

void LoopbackServer::serve(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer belongs to this connection's handler and grows over as many reads as the request
    // takes.
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        if (const auto request = parseRequest(received)) {
            received.clear();
            ++m_openRequests;
            // Connected before play, which may close the socket at once, as for a hang-up; the
            // count would otherwise never fall.
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { --m_openRequests; });
            play(socket, replyTo(*request).steps());
        }
    });
}

Reply LoopbackServer::replyTo(const RecordedRequest& request) {
    // Recorded before the responder runs, so unanswered and unscripted requests are listed too.
    m_requests.push_back(request);
    const auto route = m_routes.find(request.route());
    // Calls the stored responder, not a copy, so that the counter of onEach moves on.
    return route == m_routes.end() ? Reply::text("Not found", 404) : (*route)(request);
}

} // namespace ravo

/// Qt's HTTP thread quits with the application, and does not free a request that is still being aborted then.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): the name it asks for
    return "leak:libQt6Network.so";
}
