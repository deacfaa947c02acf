/*
 * Judges how a track's sample rate relates to that of the output device, and words the result for
 * display. evaluate keeps the numbers it was given beside the verdict; without a track it leaves
 * the source numbers at zero, which compactPillText takes as the sign that there is no source to
 * show.
 */
#include "RavoMusicCore/Models/SignalPathEvaluation.h"

namespace ravo {
namespace {

using enum SignalPathMatchState;

constexpr SignalPathMatchStateRow states[] = {
    {idle, "idle", text("Standby", "Hazır")},
    {bitPerfectMatch, "bitPerfectMatch", text("Bit-Perfect Rate Match", "Bit-Perfect Örnekleme Eşleşmesi")},
    {dspActiveMatch, "dspActiveMatch", text("Rate Matched + 10-Band EQ", "Eşleşmiş Hız + 10-Bant EQ")},
    {upsampling, "upsampling", text("PipeWire Upsampling", "PipeWire Yukarı Örnekleme")},
    {downsampling, "downsampling", text("DAC Downsampling", "DAC Aşağı Örnekleme")},
    {lossySource, "lossySource", text("Lossy Stream", "Kayıplı Akış")},
};

// The lossy check comes first, so a lossy track never counts as a match, even at equal rates. The
// equalizer matters only once the rates match: 44100 Hz into 48000 Hz is upsampling with or
// without it.
SignalPathMatchState verdict(const AudioTrack& track, double dacRateHz, bool eqEnabled) {
    constexpr double toleranceHz = 10;
    if (!track.isLossless())
        return lossySource;
    // The limit itself is outside: 44109 Hz matches 44100 Hz, 44110 Hz does not.
    if (std::abs(dacRateHz - track.sampleRate) < toleranceHz)
        return eqEnabled ? dspActiveMatch : bitPerfectMatch;
    return dacRateHz > track.sampleRate ? upsampling : downsampling;
}

} // namespace

std::span<const SignalPathMatchStateRow> enumTable(SignalPathMatchState) {
    return states;
}

SignalPathEvaluation SignalPathEvaluation::evaluate(
    const AudioTrack* track, const QString& dacName, double dacSampleRateHz, std::int64_t dacBitDepth, bool eqEnabled) {
    if (!track)
        return {idle, 0, 0, dacSampleRateHz, dacBitDepth, dacName, eqEnabled};
    return {verdict(*track, dacSampleRateHz, eqEnabled), track->sampleRate, track->bitDepth, dacSampleRateHz,
        dacBitDepth, dacName, eqEnabled};
}

QString SignalPathEvaluation::compactPillText() const {
    if (sourceRateHz > 0)
        return formatResolution(sourceRateHz, sourceBitDepth) + " → " + dacName;
    return dacName.isEmpty() ? "No Output" : dacName;
}

} // namespace ravo
