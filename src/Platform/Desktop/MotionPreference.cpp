/*
 * Keeps three flags current from D-Bus and answers whether one of them calls for stillness. The
 * watcher is created by the first query, subscribes to the desktop's change signals, then asks for
 * the present values without waiting. Replies and signals both arrive through the event loop and
 * end in the same flags, so an answer given early rests on the starting values.
 */
#include "Platform/Desktop/MotionPreference.h"

// moc cannot parse the standard concepts.
#ifndef Q_MOC_RUN
#include "Platform/Base/Observable.h"
#endif

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>

namespace ravo {
namespace {

constexpr auto portal = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settings = "org.freedesktop.portal.Settings";
constexpr auto properties = "org.freedesktop.DBus.Properties";
constexpr auto animationsGroup = "org.gnome.desktop.interface";
constexpr auto animationsKey = "enable-animations";
constexpr auto powerSaverKey = "power-saver-enabled";

/// The portal wraps some values twice.
bool flagIn(const QDBusVariant& wrapped) {
    // Opens one layer per call until no variant is left inside: variant(variant(false)) and
    // variant(false) both give false.
    const QVariant value = wrapped.variant();
    return value.canConvert<QDBusVariant>() ? flagIn(value.value<QDBusVariant>()) : value.toBool();
}

class MotionWatcher : public QObject {
    Q_OBJECT

public:
    // The application object becomes the parent and deletes the watcher with itself. Subscriptions
    // come before the questions, so a change made while a question is under way is not missed.
    MotionWatcher() : QObject(QCoreApplication::instance()) {
        // Slots are matched by the names of their parameter types.
        qRegisterMetaType<QDBusVariant>();
        listen(settings, "SettingChanged", SLOT(settingChanged(QString, QString, QDBusVariant)));
        // The empty service name accepts the signal from whichever name sends it; the path narrows
        // it to the portal's object.
        QDBusConnection::sessionBus().connect(
            {}, portalPath, properties, "PropertiesChanged", this, SLOT(propertiesChanged(QString, QVariantMap)));
        for (const char* screenSaver : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"})
            listen(screenSaver, "ActiveChanged", SLOT(setBlanked(bool)));
        ask(settings, "Read", {animationsGroup, animationsKey}, SLOT(setAnimates(QDBusVariant)));
        ask(properties, "Get", {"org.freedesktop.portal.PowerProfileMonitor", powerSaverKey},
            SLOT(setSavesPower(QDBusVariant)));
    }

    bool prefersStillness() const { return !m_animates() || m_savesPower() || m_isBlanked(); }

private Q_SLOTS:
    void setAnimates(const QDBusVariant& value) { m_animates.set(flagIn(value)); }
    void setSavesPower(const QDBusVariant& value) { m_savesPower.set(flagIn(value)); }
    void setBlanked(bool isBlanked) { m_isBlanked.set(isBlanked); }

    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
        if (group == animationsGroup && key == animationsKey)
            setAnimates(value);
    }

    // A signal may list other properties only. Without the check, the missing key would read as an
    // invalid variant, hence false, and wipe out a flag that is still right.
    void propertiesChanged(const QString&, const QVariantMap& changed) {
        if (changed.contains(powerSaverKey))
            m_savesPower.set(changed[powerSaverKey].toBool());
    }

private:
    void listen(const char* interface, const char* signal, const char* slot) {
        QDBusConnection::sessionBus().connect({}, {}, interface, signal, this, slot);
    }

    void ask(const char* interface, const char* method, const QVariantList& arguments, const char* slot) {
        QDBusMessage call = QDBusMessage::createMethodCall(portal, portalPath, interface, method);
        call.setArguments(arguments);
        // A desktop that has a portal is running it already.
        call.setAutoStartService(false);
        // No error slot is given, so a failed call, such as one to a portal that is not there,
        // leaves the flag at its starting value.
        QDBusConnection::sessionBus().callWithCallback(call, this, slot);
    }

    // Starts as true because it is read negated: a desktop that never answers counts as one with
    // animations on.
    Observable<bool> m_animates = true;
    Observable<bool> m_savesPower;
    Observable<bool> m_isBlanked;
};

} // namespace

bool desktopPrefersStillness() {
    // The pointer turns null when the application object deletes its child, so a later call makes
    // a new watcher instead of using a dead one.
    static QPointer<MotionWatcher> watcher;
    if (!watcher)
        watcher = new MotionWatcher;
    return watcher->prefersStillness();
}

} // namespace ravo

#include "MotionPreference.moc"
