/*
 * Applies a preamp and a chain of peaking filters in place, leaving out the bands that have no
 * effect. setGains() only stores atomics; process() picks them up at the start of a block and
 * computes new coefficients for the bands whose gain has changed. After the block, settle()
 * decides which bands have to run in the next one. prepare() clears the filters but keeps the
 * wanted gains, so they apply again from the next block.
 */
#include "Platform/Audio/Equalizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ravo {

namespace {

constexpr double bandwidthOctaves = 1;
/// Far below the smallest 24-bit step, and far above the denormals that would slow the filter down.
constexpr double inaudible = 1e-15;

float bounded(float gainDB) {
    // NaN is tested first because std::clamp would let it through.
    return std::isnan(gainDB) ? 0 : std::clamp(gainDB, -Equalizer::maxGainDB, Equalizer::maxGainDB);
}

float bandLimitHz(int sampleRate) {
    // Stays below half the rate: at 44,100 Hz the limit is 21,168 Hz, not 22,050.
    return static_cast<float>(0.48 * sampleRate);
}

} // namespace

Equalizer::Equalizer(const Bands& frequenciesHz) {
    for (std::size_t index = 0; index < bandCount; ++index)
        m_bands[index].frequencyHz = frequenciesHz[index];
}

void Equalizer::setGains(const Bands& bandsDB, float preampDB) {
    for (std::size_t index = 0; index < bandCount; ++index)
        m_bands[index].wantedGainDB = bounded(bandsDB[index]);
    m_preamp = std::pow(10.0, bounded(preampDB) / 20.0);
}

void Equalizer::prepare(const AudioFormat& format) {
    m_format = format;
    for (Band& band : m_bands) {
        // With the applied gain at 0, a band that wants another gain is seen as changed, and gets
        // coefficients for the new rate.
        band.gainDB = 0;
        band.isSounding = false;
        band.states.fill({});
    }
}

Equalizer::Coefficients Equalizer::peakingFilter(double frequencyHz, double gainDB, double sampleRate) {
    // Divided by 40, not 20, because the gain at the centre is the square of this: 12 dB gives
    // about 1.995, and squared about 3.98. At 0 dB it is 1, so the b and a coefficients match and
    // the filter passes its input on.
    const double amplitude = std::pow(10.0, gainDB / 40);
    const double omega = 2 * std::numbers::pi * frequencyHz / sampleRate;
    const double alpha =
        std::sin(omega) * std::sinh(std::numbers::ln2 / 2 * bandwidthOctaves * omega / std::sin(omega));
    const double a0 = 1 + alpha / amplitude;
    return {
        .b0 = (1 + alpha * amplitude) / a0,
        .b1 = -2 * std::cos(omega) / a0,
        .b2 = (1 - alpha * amplitude) / a0,
        .a1 = -2 * std::cos(omega) / a0,
        .a2 = (1 - alpha / amplitude) / a0,
    };
}

void Equalizer::followWantedGain(Band& band) const noexcept {
    const float gainDB = band.frequencyHz < bandLimitHz(m_format.sampleRate) ? band.wantedGainDB.load() : 0;
    if (gainDB == band.gainDB)
        return;
    band.gainDB = gainDB;
    // Set for a gain of 0 too: the band then runs on with neutral coefficients while its state
    // dies away, until settle() drops it.
    band.isSounding = true;
    band.coefficients = peakingFilter(band.frequencyHz, gainDB, m_format.sampleRate);
}

void Equalizer::settle(Band& band) const noexcept {
    band.isSounding = band.gainDB != 0;
    // One state serves two channels, rounded up: one or two channels use one state, six use three.
    for (State& state : std::span(band.states).first((m_format.samplesIn(1) + 1) / 2)) {
        // One sample that is not a number would otherwise silence everything after it.
        const Pair squares = state.first * state.first + state.second * state.second;
        const double size = std::sqrt(squares[0] + squares[1]);
        if (size < inaudible || !std::isfinite(size))
            state = {};
        else
            band.isSounding = true;
    }
}

void Equalizer::process(std::span<float> samples) noexcept {
    std::array<Band*, bandCount> soundingStorage{};
    std::size_t soundingCount = 0;
    for (Band& band : m_bands) {
        followWantedGain(band);
        if (band.isSounding)
            soundingStorage[soundingCount++] = &band;
    }
    const auto sounding = std::span(soundingStorage).first(soundingCount);
    const double preamp = m_preamp;
    if (sounding.empty() && preamp == 1)
        return;

    const std::size_t channelCount = m_format.samplesIn(1);
    for (std::size_t frame = 0; frame < samples.size(); frame += channelCount) {
        for (std::size_t channel = 0; channel < channelCount; channel += 2) {
            // An odd channel out is paired with itself.
            float& one = samples[frame + channel];
            // In mono both references name the same sample, and both halves of the pair carry the
            // same value.
            float& other = samples[frame + std::min(channel + 1, channelCount - 1)];
            Pair value = Pair{one, other} * preamp;
            for (Band* band : sounding) {
                // Transposed direct form II, whose state is zero at 0 dB: a band can join in at any moment.
                const Coefficients& filter = band->coefficients;
                State& state = band->states[channel / 2];
                const Pair input = value;
                // The order matters: the output needs the old first state, and the first state
                // needs the old second one.
                value = filter.b0 * input + state.first;
                state.first = filter.b1 * input - filter.a1 * value + state.second;
                state.second = filter.b2 * input - filter.a2 * value;
            }
            one = static_cast<float>(value[0]);
            other = static_cast<float>(value[1]);
        }
    }
    for (Band* band : sounding)
        settle(*band);
}

} // namespace ravo
