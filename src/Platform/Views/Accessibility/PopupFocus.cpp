#include "Platform/Views/Accessibility/PopupFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWindow>

namespace ravo {
namespace {

/// Qt 6.4 hands a window the keyboard's leaving as a popup opens over it, and its coming back as the popup closes, as
/// focus events with the popup's reason, and the window tells a reader of each that its active state changed; it is
/// still the active window, so the bridge tells the reader that it activated. Orca then left the menu for the window,
/// said its title, and came back only with the next key. The window itself acts on such an event only for the Tab and
/// Backtab reasons, so the event stops here; the focused control still hears of the popup, and tells a reader that it
/// has the focus again as the popup closes.
class PopupFocusFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason || !target->isWindowType())
            return false;
        return static_cast<QWindow*>(target)->type() != Qt::Popup;
    }
};

} // namespace

void keepReadersInPopups() {
    qApp->installEventFilter(new PopupFocusFilter(qApp));
}

} // namespace ravo
