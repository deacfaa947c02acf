/*
 * Carries notifications between processes as D-Bus signals on the session bus. Sender and observer
 * must agree on the path, interface, signal name and two string arguments, of which the first is
 * the notification's name and the second its object.
 */
#include "Platform/Desktop/Broadcast.h"

#include "Platform/Base/MainThread.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace ravo {
namespace {

constexpr auto objectPath = "/com/quenlo/Suite";
constexpr auto interfaceName = "com.quenlo.Suite";
constexpr auto signalName = "Notification";

class BroadcastObserver : public QObject {
    Q_OBJECT

public:
    // The empty service name accepts any sender. The slot is looked up by its text signature, so
    // renaming receive() or changing its parameters means changing the SLOT text as well.
    BroadcastObserver(const QString& name, std::function<void(const QString&)> handler)
        : m_handler(std::move(handler)) {
        // The bus matches the first argument, so other names never wake this process.
        QDBusConnection::sessionBus().connect(
            {}, objectPath, interfaceName, signalName, {name}, "ss", this, SLOT(receive(QString, QString)));
    }

private Q_SLOTS:
    void receive(const QString&, const QString& object) {
        // A copy, because the handler may end its own subscription.
        callGuarded([handler = m_handler, &object] { handler(object); });
    }

private:
    std::function<void(const QString&)> m_handler;
};

} // namespace

void postBroadcast(const QString& name, const QString& object) {
    auto signal = QDBusMessage::createSignal(objectPath, interfaceName, signalName);
    // The name must go first, since observers match on that argument.
    QDBusConnection::sessionBus().send(signal << name << object);
}

Subscription observeBroadcast(const QString& name, std::function<void(const QString&)> handler) {
    // The observer lives as long as the subscription shares it; Qt drops the bus connection when
    // the object is destroyed.
    return std::make_shared<BroadcastObserver>(name, std::move(handler));
}

} // namespace ravo

#include "Broadcast.moc"
