#pragma once

#include <QPainter>

#include <functional>

namespace ravo {

/// Draws a shape that looks the same all along its edges, apart from what lies within `reach` of its corners. It is
/// painted once at its smallest and kept under `key`; from then on the corners are copied and the rest is stretched.
/// Qt shares out the filling of every taller path among threads, and waiting for those took most of a frame.
///
/// A shape that does not lie on whole device pixels is simply painted. Main thread only.
void drawNinePatch(QPainter& painter, const QRectF& rect, double reach, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace ravo
