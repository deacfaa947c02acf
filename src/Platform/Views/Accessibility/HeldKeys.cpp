#include "Platform/Views/Accessibility/HeldKeys.h"

#include "Platform/Views/Accessibility/KeysymName.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <memory>

namespace ravo {
namespace {

/// As long as the desktop's other toolkit waits for a reader's answer to a key. Qt 6.4's bridge waits a tenth of a
/// second and then hands the key on: a reader busy with what a page change told it answered later, and the key that it
/// meant for itself reached the view, where a read-line key typed into a tag.
constexpr auto readerAnswersWithin = std::chrono::milliseconds(500);
/// A closed window does nothing, so it waits for the keys held for it, with ample room on a loaded machine.
constexpr auto keysHeldForAReader = std::chrono::seconds(2);
constexpr const char* goesOnceKeysAreHandedBack = "ravo.goesOnceKeysAreHandedBack";

QDBusConnection readersBus() {
    // Qt names the bridge's connection "a11y"; it has none before a reader's bus is there.
    return QDBusConnection(QStringLiteral("a11y"));
}

/// A key as a reader is told of it: its keysym, keycode and the window system's modifiers, with its text, or its
/// keysym's name where it types none.
QDBusArgument toldKey(const QKeyEvent& key) {
    const QString text = key.text();
    const bool typesText = !text.isEmpty() && text.at(0).isPrint();
    QDBusArgument told;
    told.beginStructure();
    told << static_cast<uint>(key.type() == QEvent::KeyPress ? 0 : 1) << static_cast<int>(key.nativeVirtualKey())
         << static_cast<short>(key.nativeScanCode()) << static_cast<short>(key.nativeModifiers() & 0xffU)
         << static_cast<int>(key.timestamp()) << (typesText ? text : keysymName(key.nativeVirtualKey()).value_or(text))
         << typesText;
    told.endStructure();
    return told;
}

/// Holds each key that comes from the window system while a reader listens to the program's events, asks the readers
/// whether one takes it, and hands it on, in the order the keys came, unless one took it. It stands before Qt's
/// bridge, which then never holds a key: the bridge puts itself first among the program's filters each time a reader
/// starts or stops listening to events, and the holder goes back before it in the next turn.
class KeyHolder final : public QObject, public QAccessible::ActivationObserver {
public:
    KeyHolder() {
        m_standFirst.setSingleShot(true);
        m_standFirst.setInterval(0);
        connect(&m_standFirst, &QTimer::timeout, this, &KeyHolder::standFirstWhileReadersListen);
        QAccessible::installActivationObserver(this);
        if (QAccessible::isActive())
            listen();
    }
    ~KeyHolder() override { QAccessible::removeActivationObserver(this); }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (active)
            listen();
    }

    /// Once the reader's bus is there.
    void listen() {
        QDBusConnection bus = readersBus();
        if (!bus.isConnected())
            return;
        if (!m_listening) {
            m_listening = true;
            for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"}) {
                bus.connect(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                    QStringLiteral("org.a11y.atspi.Registry"), QString::fromLatin1(change), &m_standFirst,
                    SLOT(start()));
            }
        }
        m_standFirst.start();
    }

    void drop() { m_held.clear(); }

    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            || !event->spontaneous() || !QAccessible::isActive())
            return false;
        const QDBusConnection bus = readersBus();
        if (!bus.isConnected())
            return false;
        // Qt tries a key from the window system against the shortcuts before any window is told of it, unless the
        // window takes it first, as a text field takes the keys that it types: then a reader's own key that is also a
        // shortcut, as the keypad's Enter answers an alert, acted before the reader was even asked. Taken here, the key
        // comes to be held, and Qt tries it against the shortcuts as it is handed on, as for a key sent by a program.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
            QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
            QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
        ask << QVariant::fromValue(toldKey(key));
        const auto* answer =
            new QDBusPendingCallWatcher(bus.asyncCall(ask, static_cast<int>(readerAnswersWithin.count())), this);
        const quint64 serial = ++m_lastSerial;
        // A copy that Qt does not take for one from the window system, so that it passes here once only.
        auto copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
            key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count(), key.device());
        copy->setTimestamp(key.timestamp());
        m_held.push_back({serial, target, std::move(copy), Answer::Awaited});
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this, serial](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<bool> reply = *call;
            call->deleteLater();
            // A reader that fails to answer in time leaves the key to the view, as one that does not take it.
            answered(serial, reply.isValid() && reply.value() ? Answer::Taken : Answer::Left);
        });
        return true;
    }

private:
    /// As the bridge holds keys while any reader listens to events, and no others. The registry is asked without
    /// waiting for it: a registry slow to answer held the whole program, for as long as the bus waits (25 s), each
    /// time a reader started or stopped listening. Only the answer to the last question counts.
    void standFirstWhileReadersListen() {
        const QDBusPendingCall asked = readersBus().asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("GetRegisteredEvents")));
        const quint64 question = ++m_lastQuestion;
        connect(new QDBusPendingCallWatcher(asked, this), &QDBusPendingCallWatcher::finished, this,
            [this, question](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (question == m_lastQuestion)
                    listenedTo(call->reply());
            });
    }

    /// A registry that failed to answer tells nothing of its readers, so the holder stays as it was.
    void listenedTo(const QDBusMessage& listeners) {
        if (listeners.type() != QDBusMessage::ReplyMessage || listeners.arguments().isEmpty())
            return;
        const auto events = listeners.arguments().constFirst().value<QDBusArgument>();
        events.beginArray();
        const bool listened = !events.atEnd();
        events.endArray();
        if (listened)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

    enum class Answer { Awaited, Taken, Left };
    struct HeldKey {
        quint64 serial;
        QPointer<QObject> target;
        std::unique_ptr<QKeyEvent> key;
        Answer answer;
    };

    void answered(quint64 serial, Answer answer) {
        for (HeldKey& held : m_held) {
            if (held.serial == serial)
                held.answer = answer;
        }
        while (!m_held.empty() && m_held.front().answer != Answer::Awaited) {
            HeldKey& first = m_held.front();
            if (first.answer == Answer::Left && first.target)
                QCoreApplication::postEvent(first.target, first.key.release());
            m_held.pop_front();
        }
    }

    QTimer m_standFirst;
    bool m_listening = false;
    quint64 m_lastSerial = 0;
    quint64 m_lastQuestion = 0;
    std::deque<HeldKey> m_held;
};

QPointer<KeyHolder> holder;

} // namespace

void holdKeysForAReader() {
    if (holder)
        return;
    holder = new KeyHolder;
    holder->setParent(qApp);
}

void dropKeysHeldForAReader() {
    if (holder)
        holder->drop();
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
