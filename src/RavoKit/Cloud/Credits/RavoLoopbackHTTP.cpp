/*
 * Runs a small HTTP listener that catches the browser's return from sign-in. The constructor opens
 * the port but accepts nobody until awaitCallback. From then on each connection is a visitor that
 * collects bytes until judge can decide on its request. A request without a code is dismissed, and
 * the wait goes on unless it reports a failure. The first code ends the wait, and its socket is
 * kept as m_browser until answer or the destructor closes it.
 */
#include "RavoKit/Cloud/Credits/RavoLoopbackHTTP.h"

#include "Platform/Base/File.h"
#include "Platform/Base/MainThread.h"
#include "RavoKit/Cloud/Credits/RavoCreditsError.h"
#include "RavoKit/Cloud/Credits/SignInCallback.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <fcntl.h>
#include <netinet/in.h>

namespace ravo {
namespace {

constexpr Seconds shortestWait{1};
constexpr Seconds requestTimeLimit{5};

void require(bool succeeded, const char* en, const char* tr) {
    if (!succeeded)
        throw RavoCreditsError::signInFailed(ravoText(en, tr));
}

Descriptor bindEphemeralLoopback() {
    constexpr int backlog = 8;
    // The port is left at 0, so the kernel picks a free one. The loopback address keeps other
    // machines from connecting.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    require(bool(socket), "Could not open local loopback socket.", "Yerel bağlantı soketi açılamadı.");
    require(::bind(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
        "Could not bind loopback callback port.", "Yerel geri çağrı portu bağlanamadı.");
    require(::listen(socket.number(), backlog) == 0, "Could not listen on loopback callback port.",
        "Yerel geri çağrı portu dinlenemedi.");
    return socket;
}

} // namespace

RavoLoopbackHTTP::RavoLoopbackHTTP(Clock& clock) : m_clock(clock), m_deadline(clock) {
    const Descriptor socket = bindEphemeralLoopback();
    auto server = std::make_unique<QTcpServer>(QCoreApplication::instance());
    // The server gets a duplicate, because the Descriptor still owns the first number. If this
    // step fails, the server isn't listening and its port is 0, which the next line turns into an
    // exception.
    server->setSocketDescriptor(::fcntl(socket.number(), F_DUPFD_CLOEXEC, 0));
    require(server->serverPort() != 0, "Could not determine assigned loopback port.", "Atanan yerel port okunamadı.");
    // Until awaitCallback resumes accepting, a browser that is already connecting waits in the
    // kernel's backlog.
    server->pauseAccepting();
    m_server = server.release();
}

RavoLoopbackHTTP::~RavoLoopbackHTTP() {
    // The server's parent is the application, which may have deleted it already; the QPointer is
    // null then.
    if (!m_server)
        return;
    stopWaiting();
    answer({});
    // Later, because we may be inside a signal of one of its sockets.
    m_server->deleteLater();
}

std::uint16_t RavoLoopbackHTTP::port() const {
    return m_server->serverPort();
}

void RavoLoopbackHTTP::awaitCallback(
    const QString& expectedState, Seconds timeout, std::function<void(const QString&)> hit, FailureHandler failed) {
    m_expectedState = expectedState;
    // Fixed for the whole wait, so a later change of language doesn't affect the pages that judge
    // sends.
    m_language = RavoLanguage::current();
    m_hit = std::move(hit);
    m_failed = std::move(failed);
    // A timeout of zero or less still waits one second.
    m_deadline.start(std::max(shortestWait, timeout), [this] { fail(RavoCreditsError::signInTimedOut()); });
    QObject::connect(m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            admit(socket);
    });
    QObject::connect(m_server, &QTcpServer::acceptError,
        [this] { fail(RavoCreditsError::signInFailed(formatText("Loopback accept error ({}).", int(errno)))); });
    m_server->resumeAccepting();
}

void RavoLoopbackHTTP::answer(const QByteArray& response) {
    if (m_browser)
        dismiss(std::exchange(m_browser, nullptr), response);
}

void RavoLoopbackHTTP::admit(QTcpSocket* socket) {
    // A connection that stays silent or stalls is judged after five seconds on whatever has
    // arrived. With no bytes there is no target, so it is closed without an answer and the wait
    // goes on.
    m_visitors[socket].timeLimit = m_clock.schedule(requestTimeLimit, [this, socket] { judge(socket); });
    // Both connections use m_server as their context, which lets socket->disconnect(m_server) cut
    // them together.
    QObject::connect(socket, &QTcpSocket::readyRead, m_server, [this, socket] { read(socket); });
    QObject::connect(socket, &QTcpSocket::readChannelFinished, m_server, [this, socket] { judge(socket); });
}

void RavoLoopbackHTTP::read(QTcpSocket* socket) {
    QByteArray& request = m_visitors[socket].request;
    // Never takes more than the limit: with 8000 bytes held, at most 192 more are read. A full
    // buffer is judged even without a line end.
    request += socket->read(maximumCallbackBytes - request.size());
    if (request.size() >= maximumCallbackBytes || request.contains("\r\n"))
        judge(socket);
}

void RavoLoopbackHTTP::judge(QTcpSocket* socket) {
    const SignInCallback callback = judgeSignInCallback(m_visitors[socket].request, m_expectedState, m_language);
    if (!callback.code) {
        dismiss(socket, callback.response);
        if (callback.failure)
            fail(RavoCreditsError::signInFailed(*callback.failure));
        return;
    }
    // Has to leave the visitors before stopWaiting, which dismisses everyone still listed there.
    m_visitors.erase(socket);
    socket->disconnect(m_server);
    m_browser = socket;
    stopWaiting();
    // The handler is copied into the closure because it may destroy this object, and m_hit with
    // it.
    callGuarded([&, hit = m_hit] { hit(*callback.code); });
}

void RavoLoopbackHTTP::dismiss(QTcpSocket* socket, const QByteArray& response) {
    m_visitors.erase(socket);
    // Comes before close(), which can emit readChannelFinished. That would call judge again, and
    // its lookup would put the erased visitor back into the map.
    socket->disconnect(m_server);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // A page fits into the kernel's buffer, which delivers it after the socket has gone.
        socket->write(response);
        socket->flush();
        socket->close();
    }
    socket->deleteLater();
}

void RavoLoopbackHTTP::stopWaiting() {
    m_deadline.stop();
    m_server->close();
    // dismiss erases the entry, so each pass starts again from begin() instead of advancing an
    // iterator that is no longer valid.
    while (!m_visitors.empty())
        dismiss(m_visitors.begin()->first);
}

void RavoLoopbackHTTP::fail(const std::exception& error) {
    stopWaiting();
    callGuarded([&, failed = m_failed] { failed(error); });
}

} // namespace ravo
