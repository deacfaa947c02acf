#pragma once

// What the suite's widgets have in common. Main thread only.

#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Suite/RavoSuiteCommandBus.h"

namespace ravo {

using SuiteFeedback = std::function<void(const QString&)>;

/// A part of a value that a host passes in, followed live.
template <typename Value, typename Getter>
auto derived(Live<Value> value, Getter getter) {
    return [value = std::move(value), getter] { return std::invoke(getter, value()); };
}

/// A colour at some of its opacity, followed live.
inline auto fadedLive(Live<QColor> color, double opacity) {
    return [color = std::move(color), opacity] { return faded(color(), opacity); };
}

/// "1.5 MB / 2.00 GB".
QString byteRatioText(std::int64_t part, std::int64_t whole);
/// "13%". Halves round away from zero.
QString percentText(double percent);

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

/// Carries a command out and reports its result, even if the view that asked is gone by then.
void executeSuiteCommand(const RavoSuiteCommand& command, std::function<void(const RavoSuiteCommandResult&)> done);

} // namespace ravo
