#include "RavoKit/Design/RavoPanelDragging.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Containers.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace ravo {
namespace {

constexpr auto tracksDragsProperty = "tracksDrags";
constexpr int panelDragThreshold = 4;
constexpr int tearOffThreshold = 8;
constexpr int tearOffMargin = 4;

template <typename Callback, typename... Arguments>
void report(const Callback& callback, const Arguments&... arguments) {
    if (callback)
        callGuarded([&] { callback(arguments...); });
}

struct TearOff {
    std::optional<QPoint> start;
    bool isOutside = false;
    std::optional<ClosedHandCursor> cursor;
};

} // namespace

ClosedHandCursor::ClosedHandCursor() {
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

ClosedHandCursor::~ClosedHandCursor() {
    QGuiApplication::restoreOverrideCursor();
}

View RavoCustomDragTrackingView(View view) {
    view.element().setProperty(tracksDragsProperty, true);
    return view;
}

View RavoTearOffDragRegion(
    std::function<void(bool)> onTearOffStateChanged, std::function<void(QPoint)> onTearOffDropped) {
    const View region = RavoCustomDragTrackingView(box());
    Element* element = &region.element();
    element->setCursor(Qt::OpenHandCursor);
    return region.onDrag([=, state = std::make_shared<TearOff>()](const Drag& drag) {
        const auto setOutside = [&](bool isOutside) {
            if (std::exchange(state->isOutside, isOutside) != isOutside)
                report(onTearOffStateChanged, isOutside);
        };
        const QPoint pointer = element->mapToGlobal(drag.position.toPoint());
        if (drag.hasEnded) {
            const bool wasOutside = state->isOutside;
            state->start.reset();
            state->cursor.reset();
            setOutside(false);
            if (wasOutside)
                report(onTearOffDropped, pointer);
        } else if (!state->start) {
            state->start = pointer;
        } else if (QLineF(*state->start, pointer).length() >= tearOffThreshold) {
            if (!state->cursor)
                state->cursor.emplace();
            setOutside(!(element->window()->frameGeometry() + (QMargins() + tearOffMargin)).contains(pointer));
        }
    });
}

RavoDraggableFloatingPanel::RavoDraggableFloatingPanel(const View& content) : RavoFloatingPanel(content) {}

void RavoDraggableFloatingPanel::resetDragState(bool notifyCancelled) {
    const bool wasDragging = m_drag.has_value();
    m_isTracking = false;
    m_drag.reset();
    if (notifyCancelled && wasDragging)
        report(onDragCancelled);
}

bool RavoDraggableFloatingPanel::isInteractiveControlThatTracksDrag(const QWidget* view) const {
    for (; view && view != this; view = view->parentWidget()) {
        // What is no element is one of Qt's own inputs or scroll bars.
        const auto* element = dynamic_cast<const Element*>(view);
        if (!element || view->property(tracksDragsProperty).toBool())
            return true;
        if (const auto role = element->attributes().role;
            role == QAccessible::EditableText || role == QAccessible::Slider)
            return true;
    }
    return false;
}

void RavoDraggableFloatingPanel::cancelOperation() {
    resetDragState(true);
    RavoFloatingPanel::cancelOperation();
}

bool RavoDraggableFloatingPanel::event(QEvent* event) {
    // The native window sees the pointer before any view does.
    if (event->type() == QEvent::Show)
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
        resetDragState(true);
    return RavoFloatingPanel::event(event);
}

bool RavoDraggableFloatingPanel::eventFilter(QObject* watched, QEvent* event) {
    if (const auto* mouse = dynamic_cast<QMouseEvent*>(event); mouse && watched == windowHandle()) {
        const bool isLeft = mouse->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonPress && isLeft)
            notePress(*mouse);
        else if (event->type() == QEvent::MouseMove && m_isTracking)
            return followPointer();
        else if (event->type() == QEvent::MouseButtonRelease && isLeft)
            return endDrag(*mouse);
    }
    return RavoFloatingPanel::eventFilter(watched, event);
}

void RavoDraggableFloatingPanel::notePress(const QMouseEvent& press) {
    resetDragState(false);
    m_isTracking = !isInteractiveControlThatTracksDrag(childAt(press.position().toPoint()));
    m_startPointer = screenMouseLocationProvider();
    m_startOrigin = pos();
}

bool RavoDraggableFloatingPanel::followPointer() {
    const QPoint pointer = screenMouseLocationProvider();
    if (!m_drag && QLineF(m_startPointer, pointer).length() < panelDragThreshold)
        return false;
    move(m_startOrigin + pointer - m_startPointer);
    if (!m_drag) {
        m_drag.emplace();
        report(onDragBegan, geometry());
    }
    report(onDragMoved, geometry());
    return true;
}

bool RavoDraggableFloatingPanel::endDrag(const QMouseEvent& release) {
    const bool wasDragging = m_drag.has_value();
    resetDragState(false);
    if (!wasDragging)
        return false;
    // A button that saw the press has to let go without acting.
    const QPointF farAway(-10000, -10000);
    QMouseEvent leave(
        QEvent::MouseMove, farAway, mapToGlobal(farAway), Qt::NoButton, Qt::LeftButton, release.modifiers());
    QCoreApplication::sendEvent(windowHandle(), &leave);
    QMouseEvent elsewhere(
        release.type(), farAway, mapToGlobal(farAway), release.button(), release.buttons(), release.modifiers());
    QCoreApplication::sendEvent(windowHandle(), &elsewhere);
    report(onDragEnded, pos());
    return true;
}

} // namespace ravo
