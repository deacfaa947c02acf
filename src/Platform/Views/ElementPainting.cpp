#include "Platform/Views/Element.h"

#include "Platform/Views/Theme.h"

#include <QPaintEvent>
#include <QStyle>

#include <cmath>

namespace ravo {
namespace {

bool touchesCorner(const QRectF& dirty, const QRectF& shape, double radius) {
    const double reach = cornerReach(shape, radius);
    return !shape.adjusted(reach, 0, -reach, 0).contains(dirty) && !shape.adjusted(0, reach, 0, -reach).contains(dirty);
}

/// A small repaint in the middle of a large box, such as a ticking clock's, need not trace the box's outline.
void drawDirtyPartOfBox(QPainter& painter, const QRectF& shape, const Box& box, const QRectF& dirty) {
    const double edge = std::ceil(box.borderWidth);
    const QRectF interior = shape.adjusted(edge, edge, -edge, -edge);
    if (interior.contains(dirty) && !touchesCorner(dirty, interior, box.radius))
        drawBox(painter, shape, {.fill = box.fill});
    else
        drawBox(painter, shape, box);
}

} // namespace

void Element::paintEvent(QPaintEvent* event) {
    // The first run paints and so learns what the picture depends on. The second only asks for the next painting,
    // which a hidden element does not get: it rests until it is shown again.
    m_paintBinding = Binding([this, dirty = event->rect(), isFirstRun = true]() mutable {
        if (std::exchange(isFirstRun, false))
            paint(dirty);
        else
            update();
    });
}

void Element::paint(const QRect& dirty) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(effectiveOpacity());
    applyAncestorEffects(painter, dirty);
    drawDirtyPartOfBox(painter, rect(), m_attributes.box, dirty);
    paintContent(painter, QStyle::visualRect(layoutDirection(), rect(), contentRect()));
    if (showsFocusRing()) {
        const double radius = m_attributes.box.radius > 0 ? m_attributes.box.radius : 4;
        drawBox(painter, rect(), {.radius = radius, .border = faded(Theme::accent(), 0.85), .borderWidth = 1.5});
    }
}

void Element::applyAncestorEffects(QPainter& painter, const QRect& dirty) const {
    QPoint origin;
    for (const Element* element = this; element; element = element->m_container) {
        const Attributes& attributes = element->m_attributes;
        const QRectF shape(origin, element->size());
        if (attributes.clips && touchesCorner(dirty, shape, attributes.box.radius))
            painter.setClipPath(roundedPath(shape, attributes.box.radius), Qt::IntersectClip);
        if (attributes.scale != 1) {
            painter.translate(shape.center());
            painter.scale(attributes.scale, attributes.scale);
            painter.translate(-shape.center());
        }
        origin -= element->pos();
    }
}

} // namespace ravo
