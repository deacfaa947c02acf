#pragma once

#include <span>

namespace ravo {

struct SignalLevels {
    /// The largest absolute sample value.
    float peak = 0;
    double sumOfSquares = 0;
};

SignalLevels measureLevels(std::span<const float> samples);

} // namespace ravo
