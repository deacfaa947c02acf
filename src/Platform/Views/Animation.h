#pragma once

#include "Platform/Views/Live.h"

#include <QEasingCurve>

#include <chrono>

namespace ravo {

/// A value that glides to each new value of `target` instead of jumping. It moves only while something reads it.
/// Main thread only.
Live<double> eased(
    Live<double> target, std::chrono::milliseconds duration, QEasingCurve::Type curve = QEasingCurve::InOutQuad);

} // namespace ravo
