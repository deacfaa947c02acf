#pragma once

#include "Platform/Views/Color.h"
#include "Platform/Views/Font.h"
#include "Platform/Views/Geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <optional>

// What views paint with, for canvases and list rows too. Main thread only.

namespace ravo {

/// The corner radius that makes a capsule or a circle of any box.
inline constexpr double capsule = unbounded;

/// A filled shape with a border inside its edge.
struct Box {
    QBrush fill = {};
    double radius = 0;
    QColor border = clearColor;
    double borderWidth = 1;
};

struct Shadow {
    QColor color = clearColor;
    double radius = 0;
    QPointF offset = {};
};

/// A rectangle whose corners ease into its edges.
QPainterPath roundedPath(const QRectF& rect, double radius);
/// How far such a corner runs along each edge.
double cornerReach(const QRectF& rect, double radius);

void drawBox(QPainter& painter, const QRectF& rect, const Box& box);
void drawShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow);

/// One line of plain text, centred vertically and shortened to fit.
void drawText(QPainter& painter, const QRectF& rect, const QString& text, const Font& font, const QColor& color,
    Qt::Alignment alignment = Align::Leading, Qt::TextElideMode elision = Qt::ElideRight);
int textWidth(const QString& text, const Font& font);
/// The baseline of a line that is centred in the rectangle.
double textBaseline(const QRectF& rect, const Font& font);
/// The padding that puts a label on the baseline of a larger one, in a row that aligns their tops.
Insets baselineInsets(const Font& font, const Font& larger);

/// A named symbol, centred, at the size and weight that go with text in the font.
void drawSymbol(QPainter& painter, const QRectF& rect, const QString& name, const Font& font, const QColor& color);
QSize symbolSize(const Font& font);

/// The image scaled to fill the rounded rectangle, its longer side cropped. Images of the same `picture`, such as
/// a thumbnail and the same one scaled already, share what is kept of that drawing.
void drawImageFilling(QPainter& painter, const QRectF& rect, const QImage& image, double cornerRadius,
    const std::optional<QString>& picture = std::nullopt);
/// What that draws before rounding, so that another thread can do the scaling: drawing the result to the same
/// rectangle then leaves only the corners to do. Any thread.
QImage filledImage(const QImage& image, QSize pixels);
/// The pixels that drawing to the rectangle fills.
QSize devicePixels(const QPainter& painter, const QRectF& rect);

/// A transparent picture of `pixels` device pixels, painted once in points at `scale` with antialiasing and kept in
/// the pixmap cache under `key`, which must name all that the painting depends on.
QPixmap cachedPicture(const QString& key, QSize pixels, double scale, const std::function<void(QPainter&)>& paint);

} // namespace ravo
