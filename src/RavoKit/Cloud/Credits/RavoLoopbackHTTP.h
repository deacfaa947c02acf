#pragma once

#include "Platform/Base/Clock.h"
#include "Platform/Net/HttpClient.h"
#include "RavoKit/Localization/RavoLanguage.h"

class QTcpServer;
class QTcpSocket;

namespace ravo {

/// Waits on a port of 127.0.0.1 for the browser to come back with an authorization code. Destroying it, which its
/// handlers may do, closes the port and every connection. Main thread only.
class RavoLoopbackHTTP {
public:
    /// Opens a free port. Throws RavoCreditsError.
    explicit RavoLoopbackHTTP(Clock& clock);
    RavoLoopbackHTTP(const RavoLoopbackHTTP&) = delete;
    RavoLoopbackHTTP& operator=(const RavoLoopbackHTTP&) = delete;
    ~RavoLoopbackHTTP();

    std::uint16_t port() const;

    /// Ends in one call of either handler, by when the port is closed. After `hit` the browser waits for `answer`.
    void awaitCallback(const QString& expectedState, Seconds timeout, std::function<void(const QString& code)> hit,
        FailureHandler failed);
    void answer(const QByteArray& response);

private:
    struct Visitor {
        QByteArray request;
        Clock::Alarm timeLimit;
    };

    void admit(QTcpSocket* socket);
    void read(QTcpSocket* socket);
    void judge(QTcpSocket* socket);
    void dismiss(QTcpSocket* socket, const QByteArray& response = {});
    void stopWaiting();
    void fail(const std::exception& error);

    Clock& m_clock;
    Timer m_deadline;
    QPointer<QTcpServer> m_server;
    /// Those whose request line is still on its way. They are read side by side, so that none holds up another.
    std::map<QTcpSocket*, Visitor> m_visitors;
    QTcpSocket* m_browser = nullptr;
    QString m_expectedState;
    RavoLanguage m_language;
    std::function<void(const QString&)> m_hit;
    FailureHandler m_failed;
};

} // namespace ravo
