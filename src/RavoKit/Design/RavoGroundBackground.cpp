#include "RavoKit/Design/RavoGroundBackground.h"

#include "Platform/Views/Canvas.h"

namespace ravo {
namespace {

QPixmap renderGround(RavoProductPalette palette, QSize pixels, double scale) {
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(scale);
    const QRectF rect({}, pixmap.deviceIndependentSize());
    const RavoGroundStops stops = groundStops(palette);

    QLinearGradient ground(rect.topLeft(), rect.bottomRight());
    ground.setStops({{0, stops.topLeft}, {0.5, stops.middle}, {1, stops.bottomRight}});
    constexpr double glowStart = 20;
    constexpr double glowEnd = 520;
    QRadialGradient glow(rect.topLeft(), glowEnd);
    glow.setStops({{glowStart / glowEnd, white(0.09)}, {1, white(0)}});

    QPainter painter(&pixmap);
    painter.fillRect(rect, ground);
    painter.fillRect(rect & QRectF(0, 0, glowEnd, glowEnd), glow);
    return pixmap;
}

} // namespace

View RavoGroundBackground(RavoProductPalette palette) {
    return canvas([palette, cached = QPixmap()](QPainter& painter, const QRectF& rect) mutable {
        const double scale = painter.device()->devicePixelRatio();
        if (const QSize pixels = (rect.size() * scale).toSize(); cached.size() != pixels)
            cached = renderGround(palette, pixels, scale);
        painter.drawPixmap(rect.topLeft(), cached);
    });
}

} // namespace ravo
