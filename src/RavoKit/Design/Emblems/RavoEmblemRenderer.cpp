/*
 * Turns an app identity and a size into a picture, either painted directly, as a bitmap, as a
 * cached image or as PNG bytes. The bitmap and PNG paths render afresh on each call, while image
 * keeps its results in a cache guarded by a mutex.
 */
#include "RavoKit/Design/Emblems/RavoEmblemRenderer.h"

#include "RavoKit/Design/Emblems/RavoEmblemArtwork.h"

#include <QBuffer>
#include <QCache>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace ravo::RavoEmblemRenderer {
namespace {

constexpr int largestPixelSize = 16384;
constexpr int cachedImages = 256;

} // namespace

// Stops at the first artwork set that returns true, so an app listed in two sets would get the
// earlier drawing.
bool drawFlatEmblem(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone) {
    return RavoEmblemArtworkProductivity::draw(app, painter, tone) || RavoEmblemArtworkMedia::draw(app, painter, tone)
        || RavoEmblemArtworkSystemNet::draw(app, painter, tone);
}

QImage makeBitmapRep(RavoAppIdentity app, int pixelSize, const RavoEmblemTone& tone) {
    if (pixelSize < 1 || pixelSize > largestPixelSize)
        return {};
    QImage bitmap(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The central 60 units cover 88 % of the edge.
    const double unit = pixelSize * 0.88 / 60;
    // Points pass through these steps in reverse: (50, 50) moves to the origin, is scaled, then
    // lands on the bitmap's centre. At 100 pixels, emblem 20 maps to 6 and 80 to 94.
    painter.translate(pixelSize / 2.0, pixelSize / 2.0);
    painter.scale(unit, unit);
    painter.translate(-50, -50);
    drawFlatEmblem(app, painter, tone);
    return bitmap;
}

QImage image(RavoAppIdentity app, double pointSize, double scale) {
    const double points = std::max(pointSize, 10.0);
    const double pixels = std::round(points * (std::isnan(scale) ? 3 : std::clamp(scale, 1.0, 3.0)));
    // The negated test also rejects a NaN size, and it runs before the cast to int.
    if (!(pixels <= largestPixelSize))
        return {};
    const std::pair key(static_cast<int>(app), std::max(static_cast<int>(pixels), 16));

    static std::mutex mutex;
    static QCache<std::pair<int, int>, QImage> cache(cachedImages);
    const std::scoped_lock lock(mutex);
    if (!cache.contains(key)) {
        auto bitmap = std::make_unique<QImage>(makeBitmapRep(app, key.second));
        bitmap->setDevicePixelRatio(key.second / points);
        cache.insert(key, bitmap.release());
    }
    // The copy is made while the lock is held, because the cache owns the image and a later insert
    // may evict it.
    return *cache.object(key);
}

std::optional<QByteArray> pngData(RavoAppIdentity app, int pixelSize) {
    QBuffer buffer;
    // A size out of range gives a null image, whose save fails, so the caller gets no value.
    if (!makeBitmapRep(app, pixelSize).save(&buffer, "PNG"))
        return std::nullopt;
    return buffer.data();
}

} // namespace ravo::RavoEmblemRenderer
