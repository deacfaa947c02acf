#pragma once

#include "RavoKit/Localization/RavoText.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

enum class SignalPathMatchState { idle, bitPerfectMatch, dspActiveMatch, upsampling, downsampling, lossySource };

struct SignalPathMatchStateRow {
    SignalPathMatchState value;
    const char* rawValue;
    LocalizedText badgeLabel;
};
std::span<const SignalPathMatchStateRow> enumTable(SignalPathMatchState);

/// How a track's sound reaches the output device, with the numbers that the verdict rests on. A value.
struct SignalPathEvaluation {
    SignalPathMatchState state = SignalPathMatchState::idle;
    double sourceRateHz = 0;
    std::int64_t sourceBitDepth = 0;
    double dacRateHz = 0;
    /// Shown, never compared.
    std::int64_t dacBitDepth = 0;
    QString dacName;
    bool eqEnabled = false;

    /// `track` may be null.
    static SignalPathEvaluation evaluate(const AudioTrack* track, const QString& dacName, double dacSampleRateHz,
        std::int64_t dacBitDepth, bool eqEnabled);

    /// "96 kHz / 24-bit → USB DAC".
    QString compactPillText() const;

    friend bool operator==(const SignalPathEvaluation&, const SignalPathEvaluation&) = default;
};

} // namespace ravo
