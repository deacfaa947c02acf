#pragma once

#include <span>

// The peak and energy of a run of samples. Any thread.

namespace ravo {

struct SignalLevels {
    /// The largest absolute sample value.
    float peak = 0;
    double sumOfSquares = 0;
};

SignalLevels measureLevels(std::span<const float> samples);

} // namespace ravo
