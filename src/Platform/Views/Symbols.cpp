/*
 * Renders named symbols from SVG icons into pixmaps of one colour and keeps them in Qt's pixmap
 * cache. A text table maps a name to an icon, a zoom and an optional badge. On a cache miss,
 * `render()` draws icon and badge in white and then tints both in one go, so until then only their
 * coverage matters.
 */
#include "Platform/Views/Symbols.h"

#include "Platform/Base/Text.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

namespace ravo {
namespace {

Q_LOGGING_CATEGORY(symbolLog, "ravo.views")

struct Drawing {
    QString icon;
    double zoom = 1;
    QString badge = {};
};

// A missing file is logged and comes back as empty data, which draws nothing.
QByteArray readResource(const QString& name) {
    QFile file(":/icons/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qCWarning(symbolLog) << "No icon file named" << name;
    return file.readAll();
}

QMap<QString, Drawing> readTable() {
    QMap<QString, Drawing> table;
    for (const QString& line : QString::fromUtf8(readResource("symbols.txt")).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        // Columns are name, icon, zoom and badge. A missing zoom counts as 1, a missing badge as
        // none, and the last line wins for a repeated name.
        table.insert(
            columns.value(0), {columns.value(1), parseDouble(columns.value(2, "1")).value_or(0), columns.value(3)});
    }
    return table;
}

const QMap<QString, Drawing>& table() {
    // Read once, at the first use.
    static const QMap<QString, Drawing> drawings = readTable();
    return drawings;
}

Drawing drawingFor(const QString& name) {
    if (table().contains(name))
        return table().value(name);
    qCWarning(symbolLog) << "No icon for the symbol" << name;
    return table().value("questionmark.circle");
}

/// The icons come in one thin weight; an outline around their shapes makes the others.
double outlineWidth(const QString& icon, Weight weight) {
    // Weight 400 gives 0 and an outline of 0.3; 700 and above give 1 and 0.85. Light weights go
    // negative: 100 gives -0.25, for which `drawIcon()` adds no stroke.
    const double boldness = std::min(static_cast<int>(weight) - 400, 300) / 300.0;
    const bool hasHolesToKeepOpen = icon.contains("-fill");
    return hasHolesToKeepOpen ? 0 : 0.3 + 0.55 * boldness;
}

void drawIcon(QPainter& painter, const QString& icon, const QRectF& rect, double outline) {
    QByteArray paint = R"(fill="#fff")";
    if (outline > 0)
        paint += R"( stroke="#fff" stroke-linejoin="round" stroke-width=")" + QByteArray::number(outline) + '"';
    // The outline rides on the replaced fill attribute, so shapes in an icon that are not filled
    // with `currentColor` get none.
    QSvgRenderer(readResource(icon).replace(R"(fill="currentColor")", paint)).render(&painter, rect);
}

QRectF centeredSquare(QPointF center, double edge) {
    return {center - QPointF(edge, edge) / 2, QSizeF(edge, edge)};
}

void drawBadge(QPainter& painter, const QString& badge, const QRectF& iconRect) {
    const double edge = iconRect.width() * 0.56;
    // Hangs over the corner: on an icon 100 wide the badge is 56 wide, centred at 77.6, and
    // reaches 105.6.
    const QRectF rect = centeredSquare(iconRect.bottomRight() - QPointF(edge, edge) * 0.4, edge);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Erases a disc wider than the badge, so that a clear ring parts it from the icon.
    painter.drawEllipse(centeredSquare(rect.center(), edge * 1.3));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawIcon(painter, badge, rect, outlineWidth(badge, Weight::Bold));
}

QPixmap render(const Drawing& drawing, const Font& font, const QColor& color, double scale) {
    const int edge = qRound(font.size * scale * drawing.zoom);
    // Room for outline and badge. An edge of 100 gets 17, enough for the erased disc, which
    // reaches 114.
    const int margin = edge / 6 + 1;
    QPixmap pixmap(edge + 2 * margin, edge + 2 * margin);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(margin, margin, edge, edge);
        // The outline scales with the icon, so dividing by the zoom keeps strokes equally thick
        // across symbols.
        drawIcon(painter, drawing.icon, rect, outlineWidth(drawing.icon, font.weight) / drawing.zoom);
        if (!drawing.badge.isEmpty())
            drawBadge(painter, drawing.badge, rect);
        // Replaces the white with the colour but keeps the coverage; it must follow the badge so
        // that both are tinted.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    // Size 16 at scale 2 makes 32 pixels plus two margins of 6; the ratio has these 44 shown as
    // 22.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace

QStringList symbolNames() {
    return table().keys();
}

QPixmap symbolPixmap(const QString& name, const Font& font, const QColor& color, double scale) {
    // Must name everything that `render()` depends on, or one look would be served for another.
    const QString key =
        formatText("symbol {} {} {} {} {}", name, font.size, static_cast<int>(font.weight), color.rgba(), scale);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(drawingFor(name), font, color, scale);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace ravo
