#pragma once

#include "Platform/AudioFile/AudioFormat.h"

#include <array>
#include <atomic>
#include <span>

namespace ravo {

/// Ten peaking filters, each one octave wide, and a gain in front of them.
/// The main thread changes the settings while the real-time thread processes.
class Equalizer {
public:
    static constexpr std::size_t bandCount = 10;
    static constexpr float maxGainDB = 12;
    using Bands = std::array<float, bandCount>;

    explicit Equalizer(const Bands& frequenciesHz);

    /// Acts on the next block. Gains are bounded to ±12 dB; with all of them 0, samples pass unchanged.
    void setGains(const Bands& bandsDB, float preampDB);

    /// Starts afresh at `format`. Bands too close to half its rate stay out. Not while processing.
    void prepare(const AudioFormat& format);

    /// Real-time thread.
    void process(std::span<float> samples) noexcept;

private:
    /// Two channels are filtered for the price of one.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));

    struct Coefficients {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };
    struct State {
        Pair first{}, second{};
    };
    struct Band {
        float frequencyHz = 0;
        std::atomic<float> wantedGainDB = 0;
        float gainDB = 0;
        /// Stays set after the gain has returned to 0 until the filter has rung out, so that nothing clicks.
        bool isSounding = false;
        Coefficients coefficients;
        std::array<State, AudioFormat::maxChannelCount / 2> states;
    };

    static Coefficients peakingFilter(double frequencyHz, double gainDB, double sampleRate);
    void followWantedGain(Band& band) const noexcept;
    void settle(Band& band) const noexcept;

    AudioFormat m_format;
    std::array<Band, bandCount> m_bands;
    std::atomic<double> m_preamp = 1;
};

} // namespace ravo
