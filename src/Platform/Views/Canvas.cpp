/*
 * Turns a paint function into an element: each view here hands a closure to one `Canvas`, which
 * runs it whenever the content is painted. The closures read their live values while painting, so
 * a change to such a value is what brings the next repaint.
 */
#include "Platform/Views/Canvas.h"

#include "Platform/Views/Theme.h"

#include <algorithm>

namespace ravo {
namespace {

using namespace std::chrono_literals;
using Paint = std::function<void(QPainter&, const QRectF&, const Element&)>;

class Canvas final : public Element {
public:
    explicit Canvas(Paint paint, QAccessible::Role role = QAccessible::Grouping) : m_paint(std::move(paint)) {
        attributes().role = role;
    }

protected:
    Extent contentWidths() const override { return Extent::atLeast(0); }
    Extent contentHeights(int) const override { return Extent::atLeast(0); }

    void paintContent(QPainter& painter, const QRect& content) override {
        // Paint functions may leave the painter moved, turned or with another pen, as `drawSpokes`
        // does; the restore keeps that from what is painted next.
        painter.save();
        m_paint(painter, content, *this);
        painter.restore();
    }

private:
    Paint m_paint;
};

constexpr int spokeCount = 8;

// Draws the brightest spoke first, then goes back anticlockwise through older, fainter ones, so
// the tail trails a clockwise turn. With `brightest` 2 the first spoke is turned 90 degrees and
// points right; opacity falls from 1 to about 0.26 at age 7.
void drawSpokes(QPainter& painter, const QRectF& rect, const QColor& color, int brightest) {
    const double radius = rect.width() / 2;
    painter.translate(rect.center());
    painter.rotate(360.0 * brightest / spokeCount);
    for (int age = 0; age < spokeCount; ++age) {
        painter.setPen(QPen(faded(color, 1 - 0.85 * age / spokeCount), radius / 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -0.45 * radius), QPointF(0, -0.85 * radius));
        painter.rotate(-360.0 / spokeCount);
    }
}

} // namespace

View canvas(std::function<void(QPainter&, const QRectF&)> paint) {
    return styledCanvas([paint](QPainter& painter, const QRectF& rect, const Element&) { paint(painter, rect); });
}

View styledCanvas(Paint paint) {
    return View(new Canvas(std::move(paint)));
}

View picture(Live<QImage> image, double cornerRadius) {
    const auto paint = [=](QPainter& painter, const QRectF& rect) {
        drawImageFilling(painter, rect, image(), cornerRadius);
    };
    return canvas(paint).radius(cornerRadius);
}

View spinner(int diameter) {
    // Shared by the painting and the timer, and kept alive by their closures. Eight steps of 100
    // ms make a turn in 0.8 seconds.
    const auto step = std::make_shared<Observable<int>>(0);
    const auto paint = [step](QPainter& painter, const QRectF& rect, const Element& element) {
        drawSpokes(painter, rect, element.textColor(), step->get());
    };
    return View(new Canvas(paint, QAccessible::ProgressBar)).size(diameter, diameter).every(100ms, [step] {
        step->set((step->get() + 1) % spokeCount);
    });
}

View progressBar(Live<double> fraction, int thickness) {
    const auto paint = [fraction](QPainter& painter, QRectF rect, const Element& element) {
        if (const double filled = fraction(); filled > 0) {
            // Never narrower than it is high, so the capsule keeps its round ends: in a 200 by 5
            // bar, 0.01 gives 2, raised to 5. Fractions above 1 fill the bar; zero or less draws
            // nothing.
            rect.setWidth(std::max(rect.width() * std::min(filled, 1.0), rect.height()));
            drawBox(painter, rect, {.fill = element.tint(), .radius = capsule});
        }
    };
    return View(new Canvas(paint, QAccessible::ProgressBar)).height(thickness).background(Theme::control, capsule);
}

} // namespace ravo
