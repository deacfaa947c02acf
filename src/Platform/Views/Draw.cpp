/*
 * Paints boxes, shadows, text, symbols and images, and keeps the costly results for later frames.
 * Plain boxes and shadows go through nine-patches, images and custom pictures through Qt's pixmap
 * cache, and text through two static maps of widths and shaped glyphs. Those caches are shared by
 * all callers and have no locks, so each key has to name whatever changes the result. The
 * measuring functions use the same geometry as the drawing ones, which keeps layout and painting
 * in step.
 */
#include "Platform/Views/Draw.h"

#include "Platform/Base/Text.h"
#include "Platform/Views/NinePatch.h"
#include "Platform/Views/PaintRecord.h"
#include "Platform/Views/Symbols.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPixmapCache>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace ravo {
namespace {

/// How far a shadow fades to either side of its shape's edge, in its own radii.
constexpr double shadowSpread = 1.5;

// Never negative, even for a rectangle that was shrunk past nothing.
double halfOfShortSide(const QRectF& rect) {
    return std::max(std::min(rect.width(), rect.height()) / 2, 0.0);
}

QRectF grown(const QRectF& rect, double amount) {
    return rect.adjusted(-amount, -amount, amount, amount);
}

QString onOneLine(QString text) {
    for (QChar& character : text) {
        if (character < u' ' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = u' ';
    }
    return text;
}

/// Draws a pixmap on whole device pixels, where it stays sharp.
void drawCentered(QPainter& painter, const QRectF& rect, const QPixmap& pixmap) {
    const double scale = pixmap.devicePixelRatio();
    // The corner is rounded in device pixels and then turned back into points: at scale 2, a
    // corner at 13.4 pixels becomes 13, drawn at 6.5 points.
    const QPointF corner = rect.center() * scale - QPointF(pixmap.width(), pixmap.height()) / 2;
    painter.drawPixmap(QPointF(corner.toPoint()) / scale, pixmap);
}

/// A line of text as glyphs, and how far its baseline lies below their origin.
struct ShapedLine {
    QList<QGlyphRun> runs;
    double ascent = 0;
};

/// Shaping a text took half the time of a frame of a list that scrolls, which draws the same texts again and again.
/// The glyphs are those that QPainter::drawText would draw from the baseline.
const ShapedLine& shapedLine(const QString& line, const Font& font, Qt::LayoutDirection direction) {
    constexpr std::size_t limit = 2000;
    static std::map<std::tuple<QString, Font, Qt::LayoutDirection>, ShapedLine> lines;
    // The map is emptied before the new entry goes in, so the returned reference is valid at least
    // until the next call, but not beyond one that clears.
    if (lines.size() >= limit)
        lines.clear();
    const auto [entry, isNew] = lines.try_emplace({line, font, direction});
    if (isNew) {
        QTextLayout layout(line, font.toQFont());
        // Absolute alignment keeps the glyphs starting at the left for right-to-left text too,
        // since drawText works out the horizontal position itself.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine shaped = layout.createLine();
        layout.endLayout();
        if (shaped.isValid())
            entry->second = {shaped.glyphRuns(), shaped.ascent()};
    }
    return entry->second;
}

QPixmap croppedAndRounded(const QImage& image, QSize pixels, double radius) {
    QImage cropped = filledImage(image, pixels);
    // As a brush, the image must map one of its pixels to one of the result's, whatever ratio it
    // came with.
    cropped.setDevicePixelRatio(1);
    QPixmap result(pixels);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(result.rect(), radius), cropped);
    return result;
}

bool hasFill(const Box& box) {
    return box.fill.style() != Qt::NoBrush && box.fill != QBrush(clearColor);
}

void paintBox(QPainter& painter, const QRectF& rect, const Box& box) {
    if (hasFill(box))
        painter.fillPath(roundedPath(rect, box.radius), box.fill);
    if (box.border.alpha() > 0) {
        QPainterPath ring = roundedPath(rect, box.radius);
        // Under the path's default odd-even rule the inner outline cuts a hole, leaving only the
        // ring. A radius of 8 and a width of 1 give an inner radius of 7; a border at least as
        // wide as the radius gets square inner corners.
        ring.addPath(roundedPath(grown(rect, -box.borderWidth), box.radius - box.borderWidth));
        painter.fillPath(ring, box.border);
    }
}

/// Stacked outlines, densest at the shape's edge, stand in for a blur.
void paintShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow) {
    // At least two layers are needed for the shares below to add up to 1: two give 0.5 each,
    // whereas a single one would get 2.
    const int layers = std::clamp(qRound(shadow.radius * 2), 2, 16);
    for (int layer = 0; layer < layers; ++layer) {
        const double position = (layer + 0.5) / layers;
        // Runs from nearly -1.5 to nearly +1.5 radii, so the middle layers, which have the largest
        // shares, lie at the edge.
        const double spread = (position * 2 - 1) * shadowSpread * shadow.radius;
        const QRectF outline = grown(rect, spread);
        const double share = (1 - std::cos(2 * std::numbers::pi * position)) / layers;
        // Inward outlines of a small shape can shrink to nothing and are skipped.
        if (outline.isValid())
            painter.fillPath(roundedPath(outline, cornerRadius + spread), faded(shadow.color, share));
    }
}

} // namespace

double cornerReach(const QRectF& rect, double radius) {
    // A radius of 8 reaches 10 along each edge, unless the short side is under 20. The limit also
    // makes an unbounded radius end at half the short side.
    return std::min(radius * 1.25, halfOfShortSide(rect));
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    // Each corner starts earlier than a circular one and still passes through that circle's midpoint.
    const double reach = cornerReach(rect, radius);
    const double midpoint = std::min(radius, reach) * (1 - std::numbers::sqrt2 / 2);
    // Halfway, a cubic lies at (reach + 3 * handle) / 8 from the corner along either edge; this
    // solves that for the midpoint. Radius 8 and reach 10 give a midpoint of 2.34 and a handle of
    // 2.9.
    const double handle = (8 * midpoint - reach) / 3;
    const auto turn = [&](QPointF corner, QPointF incoming, QPointF outgoing) {
        path.lineTo(corner - incoming * reach);
        path.cubicTo(corner - incoming * handle, corner + outgoing * handle, corner + outgoing * reach);
    };
    // The turns must follow clockwise from the top edge, because each starts with a line from
    // where the last one ended.
    path.moveTo(rect.left() + reach, rect.top());
    turn(rect.topRight(), {1, 0}, {0, 1});
    turn(rect.bottomRight(), {0, 1}, {-1, 0});
    turn(rect.bottomLeft(), {-1, 0}, {0, -1});
    turn(rect.topLeft(), {0, -1}, {1, 0});
    path.closeSubpath();
    return path;
}

void drawBox(QPainter& painter, const QRectF& rect, const Box& box) {
    if (!hasFill(box) && box.border.alpha() == 0)
        return;
    // Gradients, textures and patterns have no single colour to put in the key, so they are
    // painted directly each time.
    if (box.fill.style() > Qt::SolidPattern)
        return paintBox(painter, rect, box);
    const QRgb fill = hasFill(box) ? box.fill.color().rgba() : 0;
    drawNinePatch(painter, rect, std::max(cornerReach(rect, box.radius), box.borderWidth),
        formatText("box {} {} {} {}", fill, box.radius, box.border.rgba(), box.borderWidth),
        [&box](QPainter& target, const QRectF& shape) { paintBox(target, shape, box); });
}

void drawShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow) {
    const double margin = std::ceil(shadow.radius * shadowSpread);
    const QRectF bounds = grown(rect.translated(shadow.offset), margin);
    // The fade runs one margin outside the shape and one inside it, and then comes the corner. A
    // shadow radius of 10 has a margin of 15, so a corner radius of 8 on a large shape gives 30 +
    // 10 = 40.
    const double reach =
        std::max(cornerReach(bounds, cornerRadius + margin), 2 * margin + cornerReach(rect, cornerRadius));
    drawNinePatch(painter, bounds, reach,
        formatText("shadow {} {} {}", shadow.color.rgba(), shadow.radius, cornerRadius),
        [&](QPainter& target, const QRectF& shape) {
            paintShadow(target, grown(shape, -margin), cornerRadius, shadow);
        });
}

int textWidth(const QString& text, const Font& font) {
    // Measuring shapes the text, and a list that scrolls asks for the same ones frame after frame.
    constexpr std::size_t limit = 2000;
    static std::map<std::pair<QString, Font>, int> widths;
    if (widths.size() >= limit)
        widths.clear();
    const auto [entry, isNew] = widths.try_emplace({text, font});
    // Rounded up, so that a box of this width never cuts its own text short.
    if (isNew)
        entry->second = static_cast<int>(std::ceil(QFontMetricsF(font.toQFont()).horizontalAdvance(onOneLine(text))));
    return entry->second;
}

double textBaseline(const QRectF& rect, const Font& font) {
    constexpr double capitalHeight = 0.727;
    // Centres the capitals rather than the whole line: size 13 in a box from 0 to 20 gives 10 +
    // 4.7, rounded to 15.
    return std::round(rect.center().y() + std::floor(font.size) * capitalHeight / 2);
}

Insets baselineInsets(const Font& font, const Font& larger) {
    const auto baseline = [](const Font& of) { return textBaseline(QRectF(0, 0, 0, of.lineHeight()), of); };
    return {0, baseline(larger) - baseline(font), 0, 0};
}

void drawText(QPainter& painter, const QRectF& rect, const QString& text, const Font& font, const QColor& color,
    Qt::Alignment alignment, Qt::TextElideMode elision) {
    QString line = onOneLine(text);
    // Noted before shortening, so the record gets the whole line.
    PaintRecord::note(painter, rect, line);
    int width = textWidth(line, font);
    if (width > rect.width()) {
        line = QFontMetricsF(font.toQFont()).elidedText(line, elision, rect.width());
        // The shortened line is measured again, since alignment depends on its width.
        width = textWidth(line, font);
    }
    painter.setFont(font.toQFont());
    painter.setPen(color);
    const ShapedLine& shaped = shapedLine(line, font, painter.layoutDirection());
    // Glyph positions count from the top of the line, so the origin lies one ascent above the
    // baseline.
    const QPointF origin(
        alignedRect({width, 0}, rect.toRect(), alignment).x(), textBaseline(rect, font) - shaped.ascent);
    for (const QGlyphRun& run : shaped.runs)
        painter.drawGlyphRun(origin, run);
}

QSize symbolSize(const Font& font) {
    return {qRound(font.size * 1.25), font.lineHeight()};
}

void drawSymbol(QPainter& painter, const QRectF& rect, const QString& name, const Font& font, const QColor& color) {
    if (!name.isEmpty())
        drawCentered(painter, rect, symbolPixmap(name, font, color, painter.device()->devicePixelRatio()));
}

QImage filledImage(const QImage& image, QSize pixels) {
    // An image already scaled elsewhere passes through without more work.
    if (image.size() == pixels)
        return image;
    // For 100 by 100 pixels, an image of 400 by 200 becomes 200 by 100 and loses 50 from either
    // side.
    const QImage scaled = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy(alignedRect(pixels, scaled.rect(), Align::Center));
}

QSize devicePixels(const QPainter& painter, const QRectF& rect) {
    return (rect.size() * painter.device()->devicePixelRatio()).toSize();
}

QPixmap cachedPicture(const QString& key, QSize pixels, double scale, const std::function<void(QPainter&)>& paint) {
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(pixels);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paint(painter);
        // Painting has to end before the cache shares the pixmap. Its device pixel ratio stays 1
        // whatever the scale.
        painter.end();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

void drawImageFilling(QPainter& painter, const QRectF& rect, const QImage& image, double cornerRadius,
    const std::optional<QString>& picture) {
    const double scale = painter.device()->devicePixelRatio();
    const QSize pixels = devicePixels(painter, rect);
    if (image.isNull() || pixels.isEmpty())
        return;
    // Without a picture name the image's own cache key stands in, so that only copies of the same
    // image data share an entry.
    const QString key = formatText("image {} {} {} {} {}", picture.value_or(QString::number(image.cacheKey())),
        pixels.width(), pixels.height(), cornerRadius, scale);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = croppedAndRounded(image, pixels, cornerRadius * scale);
        // Set only after painting, which works in device pixels; drawCentered then divides by it
        // to get back to points.
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
    }
    drawCentered(painter, rect, pixmap);
}

} // namespace ravo
