/*
 * Paints the emblems' basic shapes and a few motifs built from them. Each draw ends in fillPath,
 * strokes included, since strokePath first turns the line into an outline. A cutout therefore
 * works alike for fills, lines and arcs, but it can only erase what is already painted, so a motif
 * draws its base shape before its details.
 */
#include "RavoKit/Design/Emblems/RavoFlatDraw.h"

#include <QtMath>

namespace ravo::RavoFlatDraw {
namespace {

QPainterPath ellipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

// Builds one half as seen from the middle line x = 50, with `side` as 1 or -1 to mirror it. The
// inner edge stays 1.3 units from the middle, which leaves a gap of 2.6 between the halves.
QPainterPath shieldHalf(double side) {
    const auto at = [side](double fromMiddle, double y) { return QPointF(50 + side * fromMiddle, y); };
    QPainterPath path(at(1.3, 23));
    path.lineTo(at(23, 31.4));
    path.cubicTo(at(23, 49.4), at(16.2, 65.4), at(1.3, 76));
    return path;
}

} // namespace

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath polygon(const QList<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void fillPath(QPainter& painter, QPainterPath path, const RavoFlatPaint& paint) {
    // A stroke's outline can overlap itself, and the odd-even rule would leave holes there. The
    // path is taken by value so that this setting stays off the caller's copy.
    path.setFillRule(Qt::WindingFill);
    painter.save();
    if (paint.isCutout)
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // For a cutout only the alpha of the colour counts: what lies beneath keeps 1 - alpha of
    // itself.
    painter.fillPath(path, paint.color);
    painter.restore();
}

void strokePath(QPainter& painter, const QPainterPath& path, const RavoFlatPaint& paint, double lineWidth) {
    QPainterPathStroker stroker(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Emblems are drawn many times larger than their units.
    stroker.setCurveThreshold(0.02);
    fillPath(painter, stroker.createStroke(path), paint);
}

void fillEllipse(QPainter& painter, const QRectF& rect, const RavoFlatPaint& paint) {
    fillPath(painter, ellipse(rect), paint);
}

void strokeEllipse(QPainter& painter, const QRectF& rect, const RavoFlatPaint& paint, double lineWidth) {
    strokePath(painter, ellipse(rect), paint, lineWidth);
}

void strokeArc(QPainter& painter, QPointF center, double radius, double startAngle, double endAngle,
    const RavoFlatPaint& paint, double lineWidth) {
    const QRectF circle(center - QPointF(radius, radius), QSizeF(radius, radius) * 2);
    const double start = qRadiansToDegrees(startAngle);
    const double sweep = qRadiansToDegrees(endAngle - startAngle);
    // Qt's angles turn the other way.
    QPainterPath path;
    path.arcMoveTo(circle, -start);
    // A negative sweep is brought round to the clockwise way: from 350 to 10 degrees gives -340,
    // which becomes 20.
    path.arcTo(circle, -start, -(sweep < 0 ? std::fmod(sweep, 360) + 360 : sweep));
    strokePath(painter, path, paint, lineWidth);
}

void displayFrame(QPainter& painter, const RavoEmblemTone& tone) {
    const QPainterPath screen = roundedRect({21, 25, 58, 39}, 8.5);
    fillPath(painter, screen, tone.soft());
    strokePath(painter, screen, tone.primary(), 3);
    fillPath(painter, roundedRect({38, 70, 24, 4.6}, 2.3), tone.primaryAlpha(0.82));
}

void foldedSheet(QPainter& painter, const RavoEmblemTone& tone) {
    QPainterPath sheet({33, 22});
    sheet.lineTo(56, 22);
    sheet.lineTo(73, 39);
    sheet.lineTo(73, 72);
    sheet.cubicTo(73, 75.3, 70.3, 78, 67, 78);
    sheet.lineTo(33, 78);
    sheet.cubicTo(29.7, 78, 27, 75.3, 27, 72);
    sheet.lineTo(27, 28);
    sheet.cubicTo(27, 24.7, 29.7, 22, 33, 22);
    fillPath(painter, sheet, tone.primary());

    QPainterPath fold({56, 22});
    fold.lineTo(56, 34);
    fold.cubicTo(56, 36.8, 58.2, 39, 61, 39);
    fold.lineTo(73, 39);
    // Must follow the sheet: a cutout of 0.55 leaves 45 percent of it showing in the fold.
    fillPath(painter, fold, tone.isWhiteGlass ? RavoFlatPaint::cutout(0.55) : tone.accent());
}

void splitShield(QPainter& painter, const RavoEmblemTone& tone) {
    fillPath(painter, shieldHalf(-1), tone.primary());
    fillPath(painter, shieldHalf(1), tone.mid());
}

} // namespace ravo::RavoFlatDraw
