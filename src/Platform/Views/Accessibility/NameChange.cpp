#include "Platform/Views/Accessibility/NameChange.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace ravo {

/// Qt 6.4's bridge to the accessibility bus tells of a new name with the object itself where the name belongs, so a
/// reader that speaks the name it is given, as Orca does for the control it is on, says nothing: Repeat's new mode,
/// which is in its name alone, went unheard. This tells it once more as the bus has it, on the bridge's own
/// connection, which Qt names "a11y", so that it comes from the object the reader knows. Without that connection
/// there is no reader to tell.
void tellFocusRenamed(QAccessibleInterface* control) {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!control || !QAccessible::isActive() || !bus.isConnected())
        return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(control));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    signal << QStringLiteral("accessible-name") << 0 << 0
           << QVariant::fromValue(QDBusVariant(control->text(QAccessible::Name))) << QVariant::fromValue(application);
    bus.send(signal);
}

} // namespace ravo
