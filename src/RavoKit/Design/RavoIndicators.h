#pragma once

// Badges and bars in a colour that tells a state. Main thread only.

#include "Platform/Views/View.h"

namespace ravo {

/// A colour at some of its opacity, followed live.
inline auto fadedLive(Live<QColor> color, double opacity) {
    return [color = std::move(color), opacity] { return faded(color(), opacity); };
}

/// One line of text in a colour, on a capsule of that colour.
View tintedBadge(Live<QString> title, const Live<QColor>& color, double backgroundOpacity);

struct GradientBarStyle {
    double trackOpacity;
    double leadingOpacity;
    double trailingOpacity;
    /// The least that a fraction above 0 fills.
    double sliverWidth;
};
View gradientBar(Live<double> fraction, Live<QColor> color, const GradientBarStyle& style);

} // namespace ravo
