/*
 * Attaches behaviour to an element by adding event handlers, timers and shortcuts to it. A handler
 * returns true to consume an event and false to let it go on; those for showing and hiding just
 * watch, while drags, window moves and context menus consume what they use. Clicks are built on
 * drags, and repeated actions on the show and hide handlers.
 */
#include "Platform/Views/View.h"

#include "Platform/Base/MainThread.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace ravo {
namespace {

// Qt sends a double-click event in place of the second press, so without it the second of two
// quick clicks would be lost.
bool isLeftPress(const QEvent& event) {
    return (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
        && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

bool isLeftRelease(const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

QPointF pointerPosition(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).position();
}

} // namespace

// The action runs untracked, so that what it reads does not become a dependency of a binding that
// happened to show or hide the view.
View View::on(QEvent::Type type, Action action) const {
    m_element->handle([type, action](QEvent& event) {
        const UntrackedScope untracked;
        if (event.type() == type)
            action();
        return false;
    });
    return *this;
}

View View::onAppear(Action action) const {
    return on(QEvent::Show, std::move(action));
}

View View::onDisappear(Action action) const {
    return on(QEvent::Hide, std::move(action));
}

// The timer belongs to the element and first fires one full interval after the view shows. Hiding
// stops it, and showing again begins a new interval.
View View::every(std::chrono::milliseconds interval, Action action) const {
    auto* timer = new QTimer(m_element.get());
    timer->setInterval(interval);
    timer->callOnTimeout([action] { callGuarded(action); });
    return onAppear([timer] { timer->start(); }).onDisappear([timer] { timer->stop(); });
}

View View::onDrag(std::function<void(const Drag&)> action) const {
    m_element->handle([self = m_element.get(), action, isHeld = false](QEvent& event) mutable {
        // Moves and releases count only after a press that began here. A press, a move and a
        // release give hasEnded as false, false and true.
        const bool continues = isHeld && (event.type() == QEvent::MouseMove || isLeftRelease(event));
        if (!self->isEnabled() || !(isLeftPress(event) || continues))
            return false;
        isHeld = !isLeftRelease(event);
        action({pointerPosition(event), self->size(), !isHeld});
        return true;
    });
    return *this;
}

// Counts on release, and only inside the view: on one of 40 by 20, letting go at (50, 10) cancels
// the click.
View View::onClick(Action action) const {
    return onDrag([action](const Drag& drag) {
        if (drag.hasEnded && QRectF({}, drag.size).contains(drag.position))
            action();
    });
}

View View::dragsWindow(Action onDoubleClick) const {
    // The move starts only once the pointer travels: the window manager would swallow the second click otherwise.
    m_element->handle([self = m_element.get(), onDoubleClick, grip = std::optional<QPointF>()](QEvent& event) mutable {
        if (isLeftPress(event) && event.type() == QEvent::MouseButtonDblClick && onDoubleClick) {
            onDoubleClick();
        } else if (isLeftPress(event)) {
            grip = pointerPosition(event);
        } else if (isLeftRelease(event) && grip) {
            grip.reset();
        } else if (event.type() == QEvent::MouseMove && grip) {
            // A travel of (1, 1) adds up to 2 and is still a click; (2, 1) makes 3 and starts the
            // move.
            if ((pointerPosition(event) - *grip).manhattanLength() > 2) {
                // Cleared first, since the window system takes over the pointer and the release
                // may not arrive here.
                grip.reset();
                self->window()->windowHandle()->startSystemMove();
            }
        } else {
            return false;
        }
        return true;
    });
    return *this;
}

View View::contextMenu(MenuSource source) const {
    m_element->handle([self = m_element.get(), source](QEvent& event) {
        if (event.type() != QEvent::ContextMenu || !self->isEnabled())
            return false;
        const auto& asked = static_cast<QContextMenuEvent&>(event);
        // The source is called at each request, so the menu reflects the state at that moment.
        showMenu(source(), *self, asked.globalPos(),
            asked.reason() == QContextMenuEvent::Mouse ? MenuOpener::pointer : MenuOpener::key);
        return true;
    });
    return *this;
}

View View::shortcut(const QKeySequence& keys, Action action) const {
    auto* shortcut = new QShortcut(keys, m_element.get(), [action] { callGuarded(action); });
    // The keypad's Enter is a key of its own.
    if (keys[0].key() == Qt::Key_Return)
        shortcut->setKeys({keys, QKeySequence(QKeyCombination(keys[0].keyboardModifiers(), Qt::Key_Enter))});
    return *this;
}

View View::passesClicks() const {
    // Qt applies this to the children as well.
    m_element->setAttribute(Qt::WA_TransparentForMouseEvents);
    return *this;
}

View View::tooltip(Live<QString> text) const {
    m_element->track([self = m_element.get(), text] {
        self->attributes().tooltip = text();
        self->setToolTip(plainTooltip(self->attributes().tooltip));
    });
    return *this;
}

} // namespace ravo
