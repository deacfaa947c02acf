#pragma once

#include "Platform/Audio/RealFFT.h"
#include "RavoMusicCore/Engine/SpectrumFrame.h"

#include <mutex>
#include <vector>

namespace ravo {

/// Turns blocks of samples into band levels on a logarithmic frequency scale. Any thread.
class FFTSpectrumAnalyzer {
public:
    static constexpr int bandCount = SpectrumFrame::bandCount;
    static constexpr int defaultFFTSize = 2048;
    static constexpr double minFrequencyHz = 32;
    static constexpr double maxFrequencyHz = 18000;

    /// Rounds `requestedSize` up to a power of two of at least 256.
    explicit FFTSpectrumAnalyzer(int requestedSize = defaultFFTSize);

    std::size_t fftSize() const { return m_window.size(); }

    /// Looks at the last fftSize() samples. Smoothing lets the bands rise quickly and fall slowly from call to call.
    SpectrumFrame analyze(std::span<const float> samples, double sampleRate, bool applySmoothing);
    /// The same for the mix of the first two channels. The channels are equally long.
    SpectrumFrame analyze(std::span<const std::span<const float>> channels, double sampleRate, bool applySmoothing);

    /// Lets the next smoothed frame rise from silence.
    void reset();

    static double bandCenterFrequency(int index, double sampleRate);
    static int bandIndex(double frequencyHz, double sampleRate);

private:
    /// Both ends belong to the band.
    struct BinRange {
        std::size_t start = 0;
        std::size_t end = 0;
    };

    void buildBinRanges(double sampleRate);
    float bandLevel(const BinRange& bins) const;

    const std::vector<float> m_window;

    std::mutex m_mutex;
    RealFFT m_transform;
    std::vector<float> m_block;
    std::vector<float> m_magnitudes;
    std::array<float, bandCount> m_smoothedBands{};
    double m_binSampleRate = -1;
    std::array<BinRange, bandCount> m_binRanges;
};

} // namespace ravo
