#include "Platform/Desktop/SingleInstance.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/MainThread.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>

#include <sys/file.h>

#include <thread>

namespace ravo {
namespace {

constexpr auto applicationInterface = "org.freedesktop.Application";

} // namespace

/// Answers the two launch methods of the desktop's application interface.
class SingleInstance::Receiver : public QDBusVirtualObject {
public:
    explicit Receiver(SingleInstance& owner) : m_owner(owner) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != applicationInterface
            || (message.member() != "Open" && message.member() != "Activate"))
            return false;
        // The reply comes from the event loop, so a launch that meets a process on its way out starts afresh.
        const auto answer = [this, message, connection] {
            connection.send(message.createReply());
            const QStringList urls =
                message.member() == "Open" ? message.arguments().value(0).toStringList() : QStringList();
            if (m_owner.onLaunch)
                callGuarded([&] { m_owner.onLaunch(urls); });
        };
        return QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection);
    }

private:
    SingleInstance& m_owner;
};

SingleInstance::SingleInstance(QString identifier, FilePath dataDirectory)
    : m_identifier(std::move(identifier)),
      m_objectPath(u'/' + QString(m_identifier).replace(u'.', u'/')),
      m_dataDirectory(std::move(dataDirectory)) {}

SingleInstance::~SingleInstance() {
    if (!m_receiver)
        return;
    QDBusConnection::sessionBus().unregisterService(m_identifier);
    QDBusConnection::sessionBus().unregisterObject(m_objectPath);
}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QStringList& urls) {
    // The other process may be just starting or just ending, with the lock but without the name.
    // One that hangs is asked only once: it would open the files as often as it was asked.
    const QDeadlineTimer patience(std::chrono::seconds(2));
    while (!takeLock()) {
        if (patience.hasExpired())
            return Outcome::Unreachable;
        if (handOver(urls))
            return Outcome::HandedOver;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_receiver = std::make_unique<Receiver>(*this);
    QDBusConnection::sessionBus().registerVirtualObject(m_objectPath, m_receiver.get());
    QDBusConnection::sessionBus().registerService(m_identifier);
    return Outcome::Claimed;
}

bool SingleInstance::takeLock() {
    try {
        createDirectories(m_dataDirectory);
        m_lock = File::openForAppending(m_dataDirectory / ".lock");
    } catch (const FileError&) {
        // Where nothing can be written, two processes cannot write over each other either.
        return true;
    }
    return ::flock(m_lock->descriptor(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool SingleInstance::handOver(const QStringList& urls) const {
    auto request = QDBusMessage::createMethodCall(m_identifier, m_objectPath, applicationInterface, "Open");
    request << urls << QVariantMap();
    request.setAutoStartService(false);
    return QDBusConnection::sessionBus().call(request).type() == QDBusMessage::ReplyMessage;
}

} // namespace ravo
