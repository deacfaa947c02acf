#pragma once

#include "Platform/Views/View.h"

// Views that are painted rather than composed. Main thread only.

namespace ravo {

/// Takes the room it is offered. It repaints, and only itself, when something that `paint` read has changed.
View canvas(std::function<void(QPainter&, const QRectF&)> paint);
/// The same for a painting that needs the inherited font, colour or tint.
View styledCanvas(std::function<void(QPainter&, const QRectF&, const Element&)> paint);

/// An image that fills its frame, cropped. Give it a size.
View picture(Live<QImage> image, double cornerRadius = 0);

/// Shows that something is going on: 16 points is the small size, 12 the smallest. It turns only while on screen.
View spinner(int diameter = 16);

/// A capsule filled with the tint up to a fraction from 0 to 1.
View progressBar(Live<double> fraction, int thickness = 5);

} // namespace ravo
