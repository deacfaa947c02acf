#include "RavoMusicApp/Views/Components/TrackArtworkView.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/Views/Components/Accent.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"

namespace ravo {
namespace {

QImage placeholderGround() {
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter(&image).fillRect(
        image.rect(), linearGradient({rgb(26, 111, 96), rgb(14, 59, 59), rgb(8, 29, 34)}, Toward::BottomTrailing));
    return image;
}

void drawPlaceholder(QPainter& painter, const QRectF& square, double cornerRadius) {
    // As an image it is rounded once for each size, where a gradient would be traced in every cell of every frame.
    static const QImage ground = placeholderGround();
    drawImageFilling(painter, square, ground, cornerRadius);
    const Font font(std::max(0.36 * square.width(), 12.0), Weight::Semibold);
    drawSymbol(painter, square, "music.note", font, faded(accent, 0.9));
}

} // namespace

QImage ArtworkLoader::resolvedImage(const std::optional<QString>& key, double size, QSize pixels) {
    if (!key)
        return {};
    if (std::exchange(m_hasNewArrival, false))
        dropUnwantedLoads();
    m_arrivals.noteRead();

    ArtworkDiskCache& cache = ArtworkDiskCache::shared();
    const int thumbnailPixels = ArtworkDiskCache::thumbnailBucket(size);
    const std::tuple wanted(*key, pixels.width(), pixels.height());
    if (const auto known = m_loads.find(wanted); known != m_loads.end()) {
        known->second.isWanted = true;
        if (!known->second.image.isNull())
            return known->second.image;
    } else if (!cache.isKnownMissing(*key)) {
        Load& load = m_loads[wanted];
        load.task = cache.loadImage(
            *key, thumbnailPixels,
            [this, &load](const QImage& image) {
                load.image = image;
                m_hasNewArrival = true;
                m_arrivals.notifyChanged();
            },
            [pixels](const QImage& thumbnail) { return filledImage(thumbnail, pixels); });
    }
    // Until the cover scaled for these pixels arrives, a thumbnail in memory serves. Its drawing is mostly kept still
    // from when it was last in sight, since scaling it here would hold up the frame.
    return cache.cachedImage(*key, thumbnailPixels);
}

// An arrival makes the view paint again, so what it has not asked for between two of them is out of sight.
void ArtworkLoader::dropUnwantedLoads() {
    std::erase_if(m_loads, [](const auto& entry) { return !entry.second.isWanted; });
    for (auto& [thumbnail, load] : m_loads)
        load.isWanted = false;
}

void ArtworkLoader::draw(
    QPainter& painter, const QRectF& square, const std::optional<QString>& key, double cornerRadius) {
    // The thumbnail sizes allow for two pixels to a point, so a coarser screen gets by with a smaller one.
    const double size = square.width() * std::min(painter.device()->devicePixelRatio() / 2, 1.0);
    if (const QImage image = resolvedImage(key, size, devicePixels(painter, square)); image.isNull())
        drawPlaceholder(painter, square, cornerRadius);
    else
        drawImageFilling(painter, square, image, cornerRadius, key);
    drawBox(painter, square, {.radius = cornerRadius, .border = RavoGlassTokens::borderSubtle});
}

View trackArtworkView(Live<std::optional<QString>> artworkCacheKey, int size, double cornerRadius) {
    const auto loader = std::make_shared<ArtworkLoader>();
    return canvas([=](QPainter& painter, const QRectF& rect) {
        loader->draw(painter, rect, artworkCacheKey(), cornerRadius);
    }).size(size, size);
}

} // namespace ravo
