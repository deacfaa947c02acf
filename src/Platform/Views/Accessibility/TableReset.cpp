#include "Platform/Views/Accessibility/TableReset.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace ravo {
namespace {

/// Qt 6.4's bridge to the accessibility bus drops every table model change, so a reader never hears that a table
/// was reset: a bare `QTableView` whose model is cleared says nothing either. This says it as the bridge says its
/// other events, on the bridge's own connection, which Qt names "a11y", so that it comes from the object the reader
/// knows. Without that connection there is no reader to tell.
void sendModelChanged(QAccessibleInterface* table) {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(table));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("ModelChanged"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    signal << QString() << 0 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(application);
    bus.send(signal);
}

} // namespace

void tellTableReset(QAccessibleInterface* table) {
    QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    if (QAccessible::isActive())
        sendModelChanged(table);
}

} // namespace ravo
