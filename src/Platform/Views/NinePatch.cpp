#include "Platform/Views/NinePatch.h"

#include "Platform/Base/Text.h"
#include "Platform/Views/Draw.h"

#include <map>
#include <optional>
#include <utility>

namespace ravo {
namespace {

/// Larger corners would crowd the covers and symbols out of the cache.
constexpr int largestCorner = 128;

/// Where the three patches along one side begin and end.
std::array<int, 4> cutsAlong(int start, int length, int corner) {
    const int end = start + length;
    return length > 2 * corner + 1 ? std::array{start, start + corner, end - corner, end}
                                   : std::array{start, end, end, end};
}

/// The one colour of the sample's middle, if it has one. Such a middle is filled rather than stretched: stretching
/// goes through every pixel one by one, which took most of the time of a list of cards. Reading the sample back
/// copies it, so the answer is kept for the sample's key and corner.
std::optional<QColor> middleColor(const QString& sampleKey, const QPixmap& sample, int corner) {
    constexpr std::size_t limit = 1000;
    static std::map<std::pair<QString, int>, std::optional<QColor>> colors;
    if (colors.size() >= limit)
        colors.clear();
    const auto [entry, isNew] = colors.try_emplace(std::pair(sampleKey, corner));
    if (!isNew)
        return entry->second;
    const auto xs = cutsAlong(0, sample.width(), corner);
    const auto ys = cutsAlong(0, sample.height(), corner);
    const QRect middle(xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]);
    if (middle.isEmpty())
        return std::nullopt;
    const QImage image = sample.toImage();
    const QRgb first = image.pixel(middle.topLeft());
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            if (image.pixel(x, y) != first)
                return std::nullopt;
        }
    }
    return entry->second = QColor::fromRgba(qUnpremultiply(first));
}

/// In device pixels. The sample's middle rows and columns are the ones that repeat.
void drawStretched(
    QPainter& painter, const QRect& target, const QPixmap& sample, int corner, const std::optional<QColor>& middle) {
    const auto toX = cutsAlong(target.x(), target.width(), corner);
    const auto toY = cutsAlong(target.y(), target.height(), corner);
    const auto fromX = cutsAlong(0, sample.width(), corner);
    const auto fromY = cutsAlong(0, sample.height(), corner);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto patch = [=](const auto& xs, const auto& ys) {
                return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            };
            if (patch(toX, toY).isEmpty())
                continue;
            const auto fill = row == 1 && column == 1 ? middle : std::nullopt;
            if (!fill)
                painter.drawPixmap(patch(toX, toY), sample, patch(fromX, fromY));
            else if (fill->alpha() > 0)
                painter.fillRect(patch(toX, toY), *fill);
        }
    }
}

} // namespace

void drawNinePatch(QPainter& painter, const QRectF& rect, double reach, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint) {
    const double scale = painter.device()->devicePixelRatio();
    const QTransform toDevice = painter.deviceTransform();
    const QRectF exact = toDevice.mapRect(rect);
    const QRect target = exact.toRect();
    const int corner = static_cast<int>(std::ceil(reach * scale)) + 1;
    const bool isOnlyMoved = toDevice == QTransform(scale, 0, 0, scale, toDevice.dx(), toDevice.dy());
    const bool isBlended = painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!isOnlyMoved || !isBlended || exact != target || !rect.isValid() || corner > largestCorner)
        return paint(painter, rect);

    const QSize size = target.size().boundedTo({2 * corner + 2, 2 * corner + 2});
    const QString sampleKey = formatText("{} {} {} {}", key, size.width(), size.height(), scale);
    const QPixmap sample = cachedPicture(sampleKey, size, scale,
        [&](QPainter& samplePainter) { paint(samplePainter, QRectF({}, QSizeF(size) / scale)); });

    painter.save();
    painter.setTransform(toDevice.inverted(), true);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    drawStretched(painter, target, sample, corner, middleColor(sampleKey, sample, corner));
    painter.restore();
}

} // namespace ravo
