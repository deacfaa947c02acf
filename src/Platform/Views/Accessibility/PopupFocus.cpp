#include "Platform/Views/Accessibility/PopupFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ravo {
namespace {

/// Qt 6.4 makes no widget the active one when the window system gives a window the keyboard while a popup is still
/// open, as it is when a dialog closes over its completions: the dialog hides at Return, the window under it gets the
/// keyboard, and the popup goes only with the dialog, later. Qt then activates nothing, so that the program has no
/// active window and no focused control: a reader heard no control and no key, not even Tab's, until another window
/// was activated. Whether the keyboard comes before the popup goes is the window system's timing. Once the turn of the
/// event loop is over, a window of ours with the keyboard and no popup open is made the active one, which tells a
/// reader that it activated, and its control that it has the focus, as when the keyboard comes after the popup; where
/// Qt did activate it, nothing happens. It is looked at after each window's getting the keyboard and each popup's
/// hiding.
void activateTheWindowWithTheKeyboard() {
    QWindow* const keyboard = QGuiApplication::focusWindow();
    if (!keyboard || QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == keyboard) {
            QApplication::setActiveWindow(window);
            return;
        }
    }
}

/// Qt 6.4 hands a window the keyboard's leaving as a popup opens over it, and its coming back as the popup closes, as
/// focus events with the popup's reason, and the window tells a reader of each that its active state changed; it is
/// still the active window, so the bridge tells the reader that it activated. Orca then left the menu for the window,
/// said its title, and came back only with the next key. The window itself acts on such an event only for the Tab and
/// Backtab reasons, so the event stops here; the focused control still hears of the popup, and tells a reader that it
/// has the focus again as the popup closes. A menu closed by choosing an item gives the keyboard back with the reason
/// of a window that the window system activated, and Orca said the window's title after the control: the first focus
/// that comes back to the window stops here too, unless the keyboard went to another window or left the program
/// meanwhile.
class PopupFocusFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        // A popup may go a turn or more after the keyboard came to the window under it.
        if (event->type() == QEvent::Hide && target->isWidgetType()
            && static_cast<QWidget*>(target)->windowType() == Qt::Popup)
            QMetaObject::invokeMethod(this, activateTheWindowWithTheKeyboard, Qt::QueuedConnection);
        if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || !target->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(target);
        const bool isFromPopup = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
        if (window->type() == Qt::Popup) {
            // The keyboard went to no popup of the program, as it does when another program is activated.
            if (event->type() == QEvent::FocusOut && !isFromPopup)
                m_lentToPopup = nullptr;
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            if (isFromPopup)
                m_lentToPopup = window;
            return isFromPopup;
        }
        const bool isBack = isFromPopup || window == m_lentToPopup;
        m_lentToPopup = nullptr;
        QMetaObject::invokeMethod(this, activateTheWindowWithTheKeyboard, Qt::QueuedConnection);
        return isBack;
    }

private:
    QPointer<QWindow> m_lentToPopup;
};

} // namespace

void keepReadersInPopups() {
    qApp->installEventFilter(new PopupFocusFilter(qApp));
}

} // namespace ravo
