/*
 * Draws the basic shapes of the emblems and picks the routine for an app. The methods turn
 * centres, diameters and degrees into the rectangles, paths and radians that RavoFlatDraw takes,
 * and the richer shapes are built from the plainer ones. The pen refers to the painter and the
 * tone without owning them, so both must outlive it.
 */
#include "RavoKit/Design/Emblems/EmblemPen.h"

#include <QtMath>

namespace ravo {
namespace {

using namespace RavoFlatDraw;

QRectF squareAround(QPointF center, double side) {
    return {center.x() - side / 2, center.y() - side / 2, side, side};
}

} // namespace

// With y growing downwards, 0 degrees is to the right, 90 below and -90 above. A negative radius
// gives the point opposite, which cross relies on.
QPointF onCircle(QPointF center, double radius, double degrees) {
    return center + radius * QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
}

void EmblemPen::box(const QRectF& rect, double radius, const Paint& paint) const {
    fillPath(painter, roundedRect(rect, radius), paint);
}

void EmblemPen::bar(const QRectF& rect, const Paint& paint) const {
    // Half the shorter side makes the ends full half circles: a bar of 16 by 3.4 gets a radius of
    // 1.7.
    box(rect, std::min(rect.width(), rect.height()) / 2, paint);
}

void EmblemPen::outline(const QRectF& rect, double radius, const Paint& paint, double width) const {
    strokePath(painter, roundedRect(rect, radius), paint, width);
}

void EmblemPen::disc(QPointF center, double diameter, const Paint& paint) const {
    fillEllipse(painter, squareAround(center, diameter), paint);
}

void EmblemPen::ring(QPointF center, double diameter, const Paint& paint, double width) const {
    strokeEllipse(painter, squareAround(center, diameter), paint, width);
}

void EmblemPen::arc(QPointF center, double radius, double from, double to, const Paint& paint, double width) const {
    strokeArc(painter, center, radius, qDegreesToRadians(from), qDegreesToRadians(to), paint, width);
}

void EmblemPen::line(const Points& points, const Paint& paint, double width) const {
    QPainterPath path;
    // The path stays open unless the last point repeats the first.
    path.addPolygon(points);
    strokePath(painter, path, paint, width);
}

void EmblemPen::curve(
    QPointF from, QPointF control1, QPointF control2, QPointF to, const Paint& paint, double width) const {
    QPainterPath path(from);
    path.cubicTo(control1, control2, to);
    strokePath(painter, path, paint, width);
}

void EmblemPen::shape(const Points& corners, const Paint& paint) const {
    fillPath(painter, polygon(corners), paint);
}

void EmblemPen::diamond(QPointF center, double halfDiagonal, const Paint& paint) const {
    const auto tip = [&](double degrees) { return onCircle(center, halfDiagonal, degrees); };
    shape({tip(0), tip(90), tip(180), tip(270)}, paint);
}

void EmblemPen::arrow(QPointF from, QPointF tip, double head, const Paint& paint, double width) const {
    // back points from the tip towards the tail and is `head` long; side is back turned by 90
    // degrees. From (50, 62) to (50, 40) with a head of 8, back is (0, 8) and the barbs end at
    // (42, 48) and (58, 48). The two points must differ, or the length divided by is zero.
    const QPointF back = (from - tip) * (head / QLineF(from, tip).length());
    const QPointF side(-back.y(), back.x());
    // One path, so that a translucent paint does not double where shaft and head meet.
    line({from, tip, tip + back + side, tip, tip + back - side}, paint, width);
}

void EmblemPen::arcHead(QPointF center, double radius, double angle, double size, const Paint& paint) const {
    const QPointF end = onCircle(center, radius, angle);
    // Two corners lie `size` to either side of the arc's end, across the stroke. The third lies
    // 1.4 times as far ahead, at 95 degrees and not 90, so that the head leans inwards with the
    // curve.
    shape({onCircle(end, size, angle), onCircle(end, 1.4 * size, angle + 95), onCircle(end, size, angle + 180)}, paint);
}

void EmblemPen::cross(QPointF center, double reach, double angle, const Paint& paint, double width) const {
    for (const double arm : {angle, angle + 90})
        line({onCircle(center, -reach, arm), onCircle(center, reach, arm)}, paint, width);
}

void EmblemPen::textLines(QPointF first, double pitch, std::initializer_list<std::pair<double, double>> lines) const {
    for (const auto& [length, alpha] : lines) {
        // The point is the bar's top left corner. It is this method's own copy, so moving it down
        // leaves the caller's alone.
        bar({first, QSizeF(length, 4.2)}, cut(alpha));
        first.ry() += pitch;
    }
}

void EmblemPen::halo(const QRectF& rect, double radius, double gap) const {
    // Must run before the box itself is painted, or it would clear that too. The flat tone gets no
    // margin.
    if (tone.isWhiteGlass)
        box(rect.adjusted(-gap, -gap, gap, gap), radius + gap / 2, cut());
}

void EmblemPen::haloedBox(const QRectF& rect, double radius, const Paint& paint, double gap) const {
    halo(rect, radius, gap);
    box(rect, radius, paint);
}

void EmblemPen::badge(QPointF center, double diameter, double gap) const {
    // The gap counts on both sides: a diameter of 24.4 with the usual 2.3 clears 29.
    if (tone.isWhiteGlass)
        disc(center, diameter + 2 * gap, cut());
    disc(center, diameter, accent);
}

bool drawEmblemFrom(
    std::span<const EmblemRoutine> routines, RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone) {
    const auto routine = std::ranges::find(routines, app, &EmblemRoutine::app);
    // The pen is a temporary that lasts until the routine returns, so a routine must not keep a
    // reference to it.
    if (routine != routines.end())
        routine->draw({painter, tone});
    return routine != routines.end();
}

} // namespace ravo
