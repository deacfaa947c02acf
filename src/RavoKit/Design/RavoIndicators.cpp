#include "RavoKit/Design/RavoIndicators.h"

#include "Platform/Views/Canvas.h"
#include "Platform/Views/Label.h"

namespace ravo {

View tintedBadge(Live<QString> title, const Live<QColor>& color, double backgroundOpacity) {
    return label(std::move(title))
        .lines(1)
        .idealWidth()
        .color(color)
        .padding(6, 2)
        .background(fadedLive(color, backgroundOpacity), capsule);
}

View gradientBar(Live<double> fraction, Live<QColor> color, const GradientBarStyle& style) {
    const auto paint = [=](QPainter& painter, QRectF rect) {
        if (!(fraction() > 0))
            return;
        rect.setWidth(std::max(style.sliverWidth, std::min(fraction(), 1.0) * rect.width()));
        const QBrush fill = linearGradient(
            {faded(color(), style.leadingOpacity), faded(color(), style.trailingOpacity)}, Toward::Trailing);
        drawBox(painter, rect, {.fill = fill, .radius = capsule});
    };
    return canvas(paint).background(white(style.trackOpacity), capsule);
}

} // namespace ravo
