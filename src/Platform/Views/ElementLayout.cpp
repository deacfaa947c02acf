/*
 * Sizes are settled from the children up, places from the parent down. An element measures its
 * content's widths first, then heights for the width it gets, and remembers both until
 * invalidateLayout() drops them here and in each container above. After that, place() and the
 * default arrange() call each other down the tree, and an element with neither a new size nor
 * dropped measures keeps its children as they are.
 */
#include "Platform/Views/Element.h"

#include <QCoreApplication>
#include <QStyle>

#include <algorithm>

namespace ravo {

void Element::forgetMeasures() {
    m_contentWidths.reset();
    m_contentHeights.clear();
    m_needsLayout = true;
}

void Element::invalidateLayout() {
    forgetMeasures();
    // Only the topmost element posts a request, and Qt merges those still pending, so a burst of
    // changes asks once.
    if (m_container)
        m_container->invalidateLayout();
    else if (isVisible())
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

Extent Element::measuredWidths() const {
    if (!m_contentWidths)
        m_contentWidths = contentWidths();
    return *m_contentWidths;
}

Extent Element::measuredHeights(int width) const {
    constexpr size_t widthsRemembered = 4;
    if (const auto known = m_contentHeights.find(width); known != m_contentHeights.end())
        return known->second;
    // A fifth width empties the map, so a window dragged through many widths cannot fill it.
    if (m_contentHeights.size() >= widthsRemembered)
        m_contentHeights.clear();
    return m_contentHeights[width] = contentHeights(width);
}

int Element::contentWidthIn(int width) const {
    // With 20 of padding and content at most 60 wide, a width of 100 gives 60, 50 gives 30 and 10
    // gives 0.
    return std::clamp(width - m_attributes.padding.horizontal(), 0, measuredWidths().max);
}

Extent Element::widths() const {
    // Padding is added before the limits apply, so they bound the whole box.
    return m_attributes.width.applied(measuredWidths() + Extent::exactly(m_attributes.padding.horizontal()));
}

Extent Element::heights(int width) const {
    const Extent content = measuredHeights(contentWidthIn(width));
    return m_attributes.height.applied(content + Extent::exactly(m_attributes.padding.vertical()));
}

QSize Element::idealSize() const {
    const int width = widths().ideal;
    return {width, heights(width).ideal};
}

QSize Element::sizeWithin(QSize room) const {
    // The width may fall below its minimum, the height may not: heights of 40 to 60 in a room 30
    // high give 40.
    const int width = std::min(room.width(), widths().max);
    const Extent height = heights(width);
    return {width, std::clamp(room.height(), height.min, height.max)};
}

QRect Element::contentRect() const {
    const QRect room = m_attributes.padding.inside(rect());
    const int contentWidth = contentWidthIn(width());
    const int contentHeight = std::min(room.height(), measuredHeights(contentWidth).max);
    return alignedRect({contentWidth, contentHeight}, room, m_attributes.alignment);
}

void Element::place(const QRect& frame) {
    m_needsLayout |= frame.size() != size();
    const QRect moved = frame.translated(m_attributes.offset.toPoint());
    setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), parentWidget()->rect(), moved));
    layOutIfNeeded();
}

void Element::layOutIfNeeded() {
    // Cleared before arranging, so that a change made meanwhile marks the element again.
    if (!std::exchange(m_needsLayout, false))
        return;
    arrange(contentRect());
    // Goes through a copy, as showing or hiding a child can run handlers that change the groups.
    for (const auto& group : std::vector(m_groups)) {
        for (Element* child : group)
            child->setVisible(child->isPresent());
    }
}

Extent Element::contentWidths() const {
    Extent extent;
    for (const Element* child : items())
        extent = extent.covering(child->widths());
    return extent;
}

// Measures each child at the width sizeWithin() will give it, so that the height fits the way it
// wraps.
Extent Element::contentHeights(int width) const {
    Extent extent;
    for (const Element* child : items())
        extent = extent.covering(child->heights(std::min(width, child->widths().max)));
    return extent;
}

void Element::arrange(const QRect& content) {
    for (Element* child : items()) {
        const Qt::Alignment anchor = child->m_attributes.anchor;
        const QRect room = anchor == Align::Center ? content : m_attributes.padding.inside(rect());
        child->place(alignedRect(child->sizeWithin(content.size()), room, anchor));
    }
}

} // namespace ravo
