#pragma once

// Moving a panel by its background, and tearing content out of a window. Main thread only.

#include "RavoKit/Design/RavoFloatingPanel.h"

#include <QCursor>

namespace ravo {

/// Marks a view that follows drags itself: one that starts in it never moves the panel.
View RavoCustomDragTrackingView(View view);

/// A strip that reports when a drag from it leaves its window or returns, and where on the screen it ends outside.
View RavoTearOffDragRegion(
    std::function<void(bool isOutside)> onTearOffStateChanged, std::function<void(QPoint)> onTearOffDropped);

/// Shows the closed hand for as long as it lives.
class ClosedHandCursor {
public:
    ClosedHandCursor();
    ClosedHandCursor(const ClosedHandCursor&) = delete;
    ~ClosedHandCursor();
};

/// A panel that moves with a drag from anywhere but its inputs, sliders and scroll bars. Clicks still reach buttons.
class RavoDraggableFloatingPanel : public RavoFloatingPanel {
public:
    explicit RavoDraggableFloatingPanel(const View& content);

    std::function<void(QRect frame)> onDragBegan;
    std::function<void(QRect frame)> onDragMoved;
    std::function<void(QPoint origin)> onDragEnded;
    Action onDragCancelled;
    std::function<QPoint()> screenMouseLocationProvider = [] { return QCursor::pos(); };

protected:
    virtual void resetDragState(bool notifyCancelled);
    virtual bool isInteractiveControlThatTracksDrag(const QWidget* view) const;

    void cancelOperation() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notePress(const QMouseEvent& press);
    // Both answer whether the content is spared the event.
    bool followPointer();
    bool endDrag(const QMouseEvent& release);

    bool m_isTracking = false;
    /// Present from the moment that a press has become a drag.
    std::optional<ClosedHandCursor> m_drag;
    QPoint m_startPointer;
    QPoint m_startOrigin;
};

} // namespace ravo
