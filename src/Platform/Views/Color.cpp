/*
 * Computes colours and brushes from plain values and keeps no state between calls.
 */
#include "Platform/Views/Color.h"

#include <QLinearGradient>

namespace ravo {

QColor faded(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * static_cast<float>(opacity));
    return color;
}

QBrush linearGradient(std::initializer_list<QColor> colors, Toward direction) {
    QLinearGradient gradient(0, 0, direction == Toward::Bottom ? 0 : 1, direction == Toward::Trailing ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    // A single colour divides by 1, which puts it at 0 and avoids 0 / 0; three colours land at 0,
    // 0.5 and 1.
    const double lastStop = std::max(static_cast<double>(colors.size()) - 1, 1.0);
    double stop = 0;
    for (const QColor& color : colors)
        gradient.setColorAt(stop++ / lastStop, color);
    return gradient;
}

} // namespace ravo
