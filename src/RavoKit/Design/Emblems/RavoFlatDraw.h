#pragma once

#include "RavoKit/Design/Emblems/RavoEmblemTone.h"

#include <QPainter>
#include <QPainterPath>

/// Drawing in emblem space: 100 units square, y downwards, angles in radians and clockwise. Every call leaves the
/// painter as it found it. Any thread.
namespace ravo::RavoFlatDraw {

QPainterPath roundedRect(const QRectF& rect, double radius);
QPainterPath polygon(const QList<QPointF>& points);

void fillPath(QPainter& painter, QPainterPath path, const RavoFlatPaint& paint);
/// With round caps and joins.
void strokePath(QPainter& painter, const QPainterPath& path, const RavoFlatPaint& paint, double lineWidth);
void fillEllipse(QPainter& painter, const QRectF& rect, const RavoFlatPaint& paint);
void strokeEllipse(QPainter& painter, const QRectF& rect, const RavoFlatPaint& paint, double lineWidth);
void strokeArc(QPainter& painter, QPointF center, double radius, double startAngle, double endAngle,
    const RavoFlatPaint& paint, double lineWidth);

/// A monitor on its stand.
void displayFrame(QPainter& painter, const RavoEmblemTone& tone);
/// A page with a folded corner.
void foldedSheet(QPainter& painter, const RavoEmblemTone& tone);
/// A shield in two halves.
void splitShield(QPainter& painter, const RavoEmblemTone& tone);

} // namespace ravo::RavoFlatDraw
