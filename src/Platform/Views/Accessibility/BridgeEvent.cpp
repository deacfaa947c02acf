/*
 * Builds an accessibility bus signal by hand and sends it on the connection that Qt's bridge
 * already holds, under the object path made from the source's accessible id.
 */
#include "Platform/Views/Accessibility/BridgeEvent.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace ravo {

void sendBridgeEvent(QAccessibleInterface& source, const QString& interface, const QString& member,
    const QString& detail, const QVariant& value) {
    // Qt names the bridge's connection "a11y"; it has none before a reader's bus is there.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(&source));
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
    // The sender as a structure of bus name and root path, which the signal carries last.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    // The signature comes out as siiv(so): without QDBusVariant the value would travel as its bare
    // type.
    signal << detail << 0 << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariant::fromValue(application);
    bus.send(signal);
}

} // namespace ravo
