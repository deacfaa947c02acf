#include "Platform/Audio/SignalLevels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ravo {

namespace {

/// The compiler does not vectorise a sum of floats by itself, because that changes the order of adding.
constexpr std::size_t laneCount = 4;
using Floats = float __attribute__((vector_size(laneCount * sizeof(float))));
using Doubles = double __attribute__((vector_size(laneCount / 2 * sizeof(double))));

} // namespace

SignalLevels measureLevels(std::span<const float> samples) {
    Floats peaks{};
    Doubles firstSums{};
    Doubles secondSums{};
    for (; samples.size() >= laneCount; samples = samples.subspan(laneCount)) {
        Floats values;
        std::memcpy(&values, samples.data(), sizeof values);
        const Floats sizes = values > -values ? values : -values;
        peaks = sizes > peaks ? sizes : peaks;
        const Doubles first = {values[0], values[1]};
        const Doubles second = {values[2], values[3]};
        firstSums += first * first;
        secondSums += second * second;
    }

    SignalLevels levels{
        .peak = std::max({peaks[0], peaks[1], peaks[2], peaks[3]}),
        .sumOfSquares = firstSums[0] + firstSums[1] + secondSums[0] + secondSums[1],
    };
    for (const float sample : samples) {
        levels.peak = std::max(levels.peak, std::abs(sample));
        levels.sumOfSquares += static_cast<double>(sample) * sample;
    }
    return levels;
}

} // namespace ravo
