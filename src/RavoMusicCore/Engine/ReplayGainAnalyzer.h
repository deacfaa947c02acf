#pragma once

#include "Platform/Base/JsonCoding.h"

namespace ravo {

/// How loud one file is, and the gain that would bring it to a target.
struct ReplayGainAnalysis {
    double sampleRateHz = 0;
    int channelCount = 0;
    double durationSeconds = 0;
    double peakAmplitude = 0;
    double peakDBFS = 0;
    /// From the plain mean square over all channels: neither weighted nor gated.
    double integratedLUFS = 0;
    double targetLUFS = 0;
    double trackGainDB = 0;
    /// The track gain, lowered where the peak would pass -0.1 dBFS.
    double clippingSafeGainDB = 0;

    /// "44100 Hz, 2ch, 215.3s".
    QString formattedStream() const;
    /// "ReplayGain -3.20 dB · -14.8 LUFS · Peak -0.35 dBFS".
    QString formattedSummary() const;

    bool operator==(const ReplayGainAnalysis&) const = default;

    static constexpr auto jsonFields() {
        using Self = ReplayGainAnalysis;
        return std::tuple{jsonField("sampleRateHz", &Self::sampleRateHz),
            jsonField("channelCount", &Self::channelCount), jsonField("durationSeconds", &Self::durationSeconds),
            jsonField("peakAmplitude", &Self::peakAmplitude), jsonField("peakDBFS", &Self::peakDBFS),
            jsonField("integratedLUFS", &Self::integratedLUFS), jsonField("targetLUFS", &Self::targetLUFS),
            jsonField("trackGainDB", &Self::trackGainDB), jsonField("clippingSafeGainDB", &Self::clippingSafeGainDB)};
    }
};

namespace ReplayGainAnalyzer {

inline constexpr double standardReferenceLUFS = -18;

/// Decodes the whole file, a block at a time. Throws AudioFileError. Any thread.
ReplayGainAnalysis analyze(const FilePath& url, double targetLUFS = standardReferenceLUFS);

} // namespace ReplayGainAnalyzer

} // namespace ravo
