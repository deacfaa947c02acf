#include "Platform/Views/Accessibility/HeldKeys.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QEvent>
#include <QLoggingCategory>

namespace ravo {
namespace {

/// The part of Qt's bridge that holds keys for a reader. It is found among the bridge's parts from the object on the
/// bus, which is the bridge's own or ours, a part that stands before it to answer for painted lists.
QObject* keyHolder() {
    const QDBusConnection bus(QStringLiteral("a11y"));
    QObject* bridge =
        bus.isConnected() ? bus.objectRegisteredAt(QStringLiteral("/org/a11y/atspi/accessible")) : nullptr;
    while (bridge && bridge->parent())
        bridge = bridge->parent();
    if (!bridge)
        return nullptr;
    for (QObject* part : bridge->findChildren<QObject*>()) {
        if (qstrcmp(part->metaObject()->className(), "QSpiApplicationAdaptor") == 0)
            return part;
    }
    return nullptr;
}

} // namespace

void dropKeysHeldForAReader() {
    QObject* holder = keyHolder();
    if (!holder)
        return;
    // Qt 6.4 keeps the held keys where nothing else reaches them. When a reader fails to answer, the bridge hands every
    // held key to its window, as a posted event that is freed with the rest; that answer is taken here, without the
    // warning that the bridge writes with it, and the keys are then dropped unsent.
    QLoggingCategory* messages = QLoggingCategory::defaultCategory();
    const bool warns = messages->isWarningEnabled();
    messages->setEnabled(QtWarningMsg, false);
    QMetaObject::invokeMethod(holder, "notifyKeyboardListenerError", Qt::DirectConnection,
        Q_ARG(QDBusError, QDBusError(QDBusError::Disconnected, QStringLiteral("The program ends."))),
        Q_ARG(QDBusMessage, QDBusMessage()));
    messages->setEnabled(QtWarningMsg, warns);
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
}

} // namespace ravo
