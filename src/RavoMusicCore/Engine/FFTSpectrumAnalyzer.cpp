/*
 * Turns the newest samples into peak, RMS and band levels. A block is mixed down, measured,
 * windowed and transformed; each band then takes the strongest of its bins, placed on a decibel
 * scale from 0 to 1. The bands divide the range from minFrequencyHz to a top that depends on the
 * sample rate into equal logarithmic steps, and frequencyAt() defines their edges for the analysis
 * and the centre frequencies alike. The buffers, bin ranges and smoothed bands are shared between
 * calls, so analyze() and reset() hold m_mutex.
 */
#include "RavoMusicCore/Engine/FFTSpectrumAnalyzer.h"

#include "Platform/Audio/SignalLevels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace ravo {

namespace {

using Analyzer = FFTSpectrumAnalyzer;

// A band at -68 dB or below shows as 0, and one at -68 + 64 = -4 dB or above as 1.
constexpr float floorDB = -68;
constexpr float rangeDB = 64;
// Shares of the remaining distance covered per smoothed frame, so the speed depends on how often
// analyze() is called. From 0 towards 1 the first step reaches 0.68; from 1 towards 0 it reaches
// 0.8.
constexpr float attack = 0.68f;
constexpr float release = 0.2f;

/// A Hann window scaled to leave the signal's power unchanged.
std::vector<float> hannWindow(std::size_t size) {
    std::vector<float> window(size);
    for (std::size_t index = 0; index < size; ++index) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(size);
        // The square of 1 - cos averages 1.5 over the window, which the factor sqrt(2/3) brings
        // back to 1.
        window[index] = static_cast<float>(std::sqrt(2.0 / 3.0) * (1 - std::cos(angle)));
    }
    return window;
}

double usableTopHz(double sampleRate) {
    // Stays 4% below half the sample rate: 32000 Hz gives 15360 Hz, while 44100 Hz would give
    // 21168 Hz and is held to 18000 Hz.
    return std::min(Analyzer::maxFrequencyHz, 0.5 * sampleRate * 0.96);
}

double decadesShown(double sampleRate) {
    // The lower bound of 64 Hz keeps at least one octave above minFrequencyHz, so bandIndex()
    // never divides by zero.
    return std::log10(std::max(usableTopHz(sampleRate), 64.0)) - std::log10(Analyzer::minFrequencyHz);
}

/// The frequency at `position`, counted in bands from the lower edge of the first.
double frequencyAt(double position, double sampleRate) {
    return std::pow(
        10.0, std::log10(Analyzer::minFrequencyHz) + position / Analyzer::bandCount * decadesShown(sampleRate));
}

float smoothed(float previous, float level) {
    if (level >= previous)
        return previous + (level - previous) * attack;
    return previous * (1 - release) + level * release;
}

} // namespace

// m_window is declared before the buffers and so is built first; fftSize() reads its size. A
// request for 1000 gives 1024.
FFTSpectrumAnalyzer::FFTSpectrumAnalyzer(int requestedSize)
    : m_window(hannWindow(std::bit_ceil(static_cast<std::size_t>(std::max(requestedSize, 256))))),
      m_transform(fftSize()),
      m_block(fftSize()),
      m_magnitudes(fftSize() / 2) {}

SpectrumFrame FFTSpectrumAnalyzer::analyze(std::span<const float> samples, double sampleRate, bool applySmoothing) {
    return analyze(std::span<const std::span<const float>>(&samples, 1), sampleRate, applySmoothing);
}

SpectrumFrame FFTSpectrumAnalyzer::analyze(
    std::span<const std::span<const float>> channels, double sampleRate, bool applySmoothing) {
    // Written as a negation so that a NaN rate is turned away too.
    if (!(sampleRate > 0) || channels.empty() || channels[0].empty())
        return SpectrumFrame::silence;

    const std::scoped_lock lock(m_mutex);
    const std::size_t count = std::min(channels[0].size(), fftSize());
    const auto left = channels[0].last(count);
    // A single channel is averaged with itself, which leaves it unchanged.
    const auto right = channels[channels.size() > 1 ? 1 : 0].last(count);
    const auto mixed =
        std::ranges::transform(left, right, m_block.begin(), [](float a, float b) { return (a + b) / 2; });
    // A short input would otherwise be followed by windowed samples left from an earlier call.
    std::fill(mixed.out, m_block.end(), 0.0f);

    // Measured before the window reshapes the block, and without the zeros that pad it.
    const SignalLevels levels = measureLevels(std::span(m_block).first(count));
    SpectrumFrame frame{
        .peakLevel = std::min(1.0f, levels.peak),
        .rmsLevel = static_cast<float>(std::min(1.0, std::sqrt(levels.sumOfSquares / static_cast<double>(count)))),
    };

    std::ranges::transform(m_block, m_window, m_block.begin(), std::multiplies());
    m_transform.magnitudes(m_block, m_magnitudes);
    // The ranges depend on nothing but the rate. The initial -1 makes the first call build them.
    if (std::abs(sampleRate - m_binSampleRate) > 0.5)
        buildBinRanges(sampleRate);
    std::ranges::transform(m_binRanges, frame.bands.begin(), [this](const BinRange& bins) { return bandLevel(bins); });

    // Frames without smoothing neither use nor change the smoothed bands.
    if (applySmoothing) {
        std::ranges::transform(m_smoothedBands, frame.bands, m_smoothedBands.begin(), smoothed);
        frame.bands = m_smoothedBands;
    }
    return frame;
}

void FFTSpectrumAnalyzer::reset() {
    const std::scoped_lock lock(m_mutex);
    m_smoothedBands = {};
}

void FFTSpectrumAnalyzer::buildBinRanges(double sampleRate) {
    const auto size = static_cast<double>(fftSize());
    const auto binAt = [&](std::size_t edge) {
        // The cap keeps a very low sample rate from producing a number too large for the casts
        // below.
        return std::min(size, frequencyAt(static_cast<double>(edge), sampleRate) / (sampleRate / size));
    };
    for (std::size_t band = 0; band < m_binRanges.size(); ++band) {
        // Bin 0, the constant offset, is left out. At 44100 Hz and 2048 samples a bin is about
        // 21.5 Hz wide, so 32 Hz falls into bin 1. Low bands can be narrower than a bin and then
        // share one. A start beyond the last bin leaves an empty range, which bandLevel() reports
        // as 0.
        const std::size_t start = std::max<std::size_t>(1, static_cast<std::size_t>(binAt(band)));
        const std::size_t end = std::max(static_cast<std::size_t>(std::ceil(binAt(band + 1))), start);
        m_binRanges[band] = {start, std::min(end, m_magnitudes.size() - 1)};
    }
    m_binSampleRate = sampleRate;
}

float FFTSpectrumAnalyzer::bandLevel(const BinRange& bins) const {
    float magnitude = 0;
    for (std::size_t bin = bins.start; bin <= bins.end; ++bin)
        magnitude = std::max(magnitude, m_magnitudes[bin]);
    const float amplitude = 2 * magnitude / static_cast<float>(fftSize());
    // An amplitude of 0.01 is -40 dB and gives (-40 + 68) / 64 = 0.4375. The threshold keeps zero
    // out of the logarithm.
    return amplitude > 1e-7f ? std::clamp((20 * std::log10(amplitude) - floorDB) / rangeDB, 0.0f, 1.0f) : 0;
}

double FFTSpectrumAnalyzer::bandCenterFrequency(int index, double sampleRate) {
    return frequencyAt(std::clamp(index, 0, bandCount - 1) + 0.5, sampleRate);
}

int FFTSpectrumAnalyzer::bandIndex(double frequencyHz, double sampleRate) {
    const double frequency = std::min(std::max(frequencyHz, minFrequencyHz), usableTopHz(sampleRate));
    const double position = bandCount * (std::log10(frequency) - std::log10(minFrequencyHz)) / decadesShown(sampleRate);
    // The top frequency would land on bandCount and is held to the last band. A negative or NaN
    // position gives band 0.
    return position > 0 ? static_cast<int>(std::min(position, bandCount - 1.0)) : 0;
}

} // namespace ravo
