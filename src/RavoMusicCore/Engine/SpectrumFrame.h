#pragma once

#include <array>

namespace ravo {

/// What the visualizer shows of one block of sound. All levels lie between 0 and 1. A plain value.
struct SpectrumFrame {
    static constexpr int bandCount = 32;
    static const SpectrumFrame silence;

    /// From the lowest frequencies to the highest.
    std::array<float, bandCount> bands{};
    float peakLevel = 0;
    float rmsLevel = 0;

    bool operator==(const SpectrumFrame&) const = default;
};

inline constexpr SpectrumFrame SpectrumFrame::silence{};

} // namespace ravo
