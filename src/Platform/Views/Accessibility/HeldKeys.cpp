#include "Platform/Views/Accessibility/HeldKeys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QEvent>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace ravo {
namespace {

/// The bridge holds a key a tenth of a second at most. A closed window does nothing, so it waits for the bridge before
/// it goes, with ample room on a loaded machine.
constexpr auto keysHeldForAReader = std::chrono::seconds(2);
constexpr const char* goesOnceKeysAreHandedBack = "ravo.goesOnceKeysAreHandedBack";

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
    const bool handedBack = QMetaObject::invokeMethod(holder, "notifyKeyboardListenerError", Qt::DirectConnection,
        Q_ARG(QDBusError, QDBusError(QDBusError::Disconnected, QStringLiteral("The program ends."))),
        Q_ARG(QDBusMessage, QDBusMessage()));
    messages->setEnabled(QtWarningMsg, warns);
    if (!handedBack)
        qWarning("Qt's accessibility bridge no longer answers as it does for a reader that went: the keys it holds for "
                 "a reader as the program ends are not freed.");
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
}

void deleteOnceKeysAreHandedBack(QWidget& window) {
    if (!QAccessible::isActive()) {
        window.deleteLater();
        return;
    }
    if (window.property(goesOnceKeysAreHandedBack).toBool())
        return;
    window.setProperty(goesOnceKeysAreHandedBack, true);
    QTimer::singleShot(keysHeldForAReader, &window, &QObject::deleteLater);
    // One that nothing else deletes goes as the program ends, after the keys held for it were dropped.
    if (!window.parent())
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&window] { delete &window; });
}

} // namespace ravo
