#pragma once

#include "Platform/Views/View.h"

namespace ravo {

struct SliderOptions {
    Live<double> minimum = 0;
    Live<double> maximum = 1;
    /// Values snap to this; 0 for none.
    double step = 0;
    /// How far an arrow key or a notch of the wheel moves it; 0 for one step, or else a twentieth of the range.
    double keyStep = 0;
    Qt::Orientation orientation = Qt::Horizontal;
    /// Otherwise the wheel scrolls the page that the slider is on.
    bool takesWheel = true;
    /// With the last value, when a drag, a key press or a turn of the wheel is over.
    std::function<void(double)> onCommit = {};
    /// The value in the words that the view shows beside it, such as "40%", for a screen reader; else the number.
    std::function<QString(double)> valueText = {};
    /// Replaces the look. The range then spans the whole rectangle, with no room kept for a knob.
    std::function<void(QPainter&, const QRectF&, double fraction, bool isDragging)> paint = {};
};

/// A slider in the inherited tint. It jumps to a click, follows the pointer rather than `value` while dragged, and
/// takes the arrow keys, Page Up and Down, Home, End and the wheel. Main thread only.
View slider(TwoWay<double> value, SliderOptions options = {});

} // namespace ravo
