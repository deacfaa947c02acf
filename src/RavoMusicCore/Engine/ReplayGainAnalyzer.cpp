/*
 * Decodes a file block by block into one reused buffer, gathers the peak and the sum of squares
 * over all samples, and turns these into a loudness, a peak level and two gains. The result
 * carries the measured values together with the target, and can format them for display.
 */
#include "RavoMusicCore/Engine/ReplayGainAnalyzer.h"

#include "Platform/Audio/SignalLevels.h"
#include "Platform/AudioFile/AudioDecoder.h"
#include "Platform/Base/Text.h"

namespace ravo {

namespace {

constexpr std::size_t blockFrames = 65536;
constexpr double loudnessOffsetDB = -0.691;
constexpr double peakCeilingDBFS = -0.1;

std::vector<float> makeBlock(const AudioFormat& format) {
    try {
        return std::vector<float>(format.samplesIn(blockFrames));
    } catch (const std::bad_alloc&) {
        // Gives a lack of memory here the one error type that callers are told to expect.
        throw AudioFileError("Unable to allocate audio analysis buffer.");
    }
}

} // namespace

QString ReplayGainAnalysis::formattedStream() const {
    return formatText("{:.0f} Hz, {}ch, {:.1f}s", std::trunc(sampleRateHz), channelCount, durationSeconds);
}

QString ReplayGainAnalysis::formattedSummary() const {
    return formatText(
        "ReplayGain {:+.2f} dB · {:.1f} LUFS · Peak {:.2f} dBFS", clippingSafeGainDB, integratedLUFS, peakDBFS);
}

ReplayGainAnalysis ReplayGainAnalyzer::analyze(const FilePath& url, double targetLUFS) {
    AudioDecoder decoder(url);
    const AudioFormat format = decoder.format();
    std::vector<float> block = makeBlock(format);

    SignalLevels total;
    std::size_t frameCount = 0;
    while (const std::size_t frames = decoder.read(block)) {
        // A read may fill only part of the block. What lies beyond still holds earlier samples and
        // must stay out of the sums.
        const SignalLevels levels = measureLevels(std::span(block).first(format.samplesIn(frames)));
        total.peak = std::max(total.peak, levels.peak);
        total.sumOfSquares += levels.sumOfSquares;
        frameCount += frames;
    }

    const double meanSquare = frameCount ? total.sumOfSquares / static_cast<double>(format.samplesIn(frameCount)) : 0;
    // The floors keep both logarithms finite: silence, or a file without frames, reads as -120.691
    // LUFS and -180 dBFS.
    const double integratedLUFS = 10 * std::log10(std::max(meanSquare, 1e-12)) + loudnessOffsetDB;
    const double peakDBFS = 20 * std::log10(std::max<double>(total.peak, 1e-9));
    // With a target of -18, a file at -23 LUFS that peaks at -2 dBFS has a track gain of +5 dB,
    // but the ceiling leaves only -0.1 + 2 = 1.9 dB, which becomes the clipping-safe gain.
    return {
        .sampleRateHz = static_cast<double>(format.sampleRate),
        .channelCount = format.channelCount,
        .durationSeconds = static_cast<double>(frameCount) / format.sampleRate,
        .peakAmplitude = total.peak,
        .peakDBFS = peakDBFS,
        .integratedLUFS = integratedLUFS,
        .targetLUFS = targetLUFS,
        .trackGainDB = targetLUFS - integratedLUFS,
        .clippingSafeGainDB = std::min(targetLUFS - integratedLUFS, peakCeilingDBFS - peakDBFS),
    };
}

} // namespace ravo
