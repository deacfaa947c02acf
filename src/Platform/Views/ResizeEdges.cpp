/*
 * Covers a window with an element masked down to its rim, so that the pointer still reaches what
 * lies beneath the middle. A move over the rim sets the cursor and a left press hands the resize
 * to the window system; both ask `edgesAt`, so the cursor matches what a press would drag.
 */
#include "Platform/Views/ResizeEdges.h"

#include <QMouseEvent>
#include <QWindow>

namespace ravo {
namespace {

constexpr int rimWidth = 4;
constexpr int cornerLength = 16;

Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool isSideways = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool isUpright = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (!isSideways || !isUpright)
        return isSideways ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    // Top left and bottom right share a diagonal: there both flags are set, or neither.
    return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

class ResizeEdges final : public Element {
public:
    // Without tracking, moves arrive only while a button is held.
    ResizeEdges() { setMouseTracking(true); }

protected:
    void resizeEvent(QResizeEvent*) override {
        setMask(QRegion(rect()) - rect().adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth));
    }

    void mouseMoveEvent(QMouseEvent* event) override { setCursor(cursorFor(edgesAt(event->pos()))); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            window()->windowHandle()->startSystemResize(edgesAt(event->pos()));
    }

private:
    // Corners reach further along the rim than it is wide: in a 400 by 300 window, (2, 10) gives
    // left and top, (2, 100) left alone.
    Qt::Edges edgesAt(QPoint position) const {
        Qt::Edges edges;
        edges.setFlag(Qt::LeftEdge, position.x() < cornerLength);
        edges.setFlag(Qt::RightEdge, position.x() >= width() - cornerLength);
        edges.setFlag(Qt::TopEdge, position.y() < cornerLength);
        edges.setFlag(Qt::BottomEdge, position.y() >= height() - cornerLength);
        return edges;
    }
};

} // namespace

View resizeEdges() {
    return View(new ResizeEdges).fill();
}

} // namespace ravo
