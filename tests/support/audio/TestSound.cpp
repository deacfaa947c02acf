/*
 * Makes interleaved samples in memory, encodes them with ffmpeg and compares what was played with
 * what was expected. Noise takes only values that its bit depth can hold, so a lossless round trip
 * can be compared exactly; a sine is not rounded to a depth.
 */
#include "support/audio/TestSound.h"

#include "Platform/Audio/SignalLevels.h"
#include "support/core/TestFiles.h"

#include <numbers>
#include <random>

namespace ravo {

TestSound TestSound::noise(std::size_t frames, AudioFormat format, int bitDepth) {
    TestSound sound{format, bitDepth, std::vector<float>(format.samplesIn(frames))};
    // For 16 bits this is 32768, so the levels drawn lie between -8192 and 8192, a quarter of full
    // scale.
    const int fullScale = 1 << (bitDepth - 1);
    // Left at its default seed, which makes the sequence repeat on every run.
    std::minstd_rand random;
    std::uniform_int_distribution<int> level(-fullScale / 4, fullScale / 4);
    // Setting the lowest bit makes every level odd: 0 becomes 1 and -8192 becomes -8191.
    for (float& sample : sound.samples)
        sample = static_cast<float>(level(random) | 1) / static_cast<float>(fullScale);
    return sound;
}

TestSound TestSound::sine(double frequencyHz, double amplitude, std::size_t frames, AudioFormat format) {
    TestSound sound{format, 24, std::vector<float>(format.samplesIn(frames))};
    for (std::size_t index = 0; index < sound.samples.size(); ++index) {
        const double time = static_cast<double>(format.framesIn(index)) / format.sampleRate;
        sound.samples[index] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequencyHz * time));
    }
    return sound;
}

TestSound TestSound::slice(std::size_t firstFrame, std::size_t endFrame) const {
    // The default end, SIZE_MAX, is cut to the frame count here. firstFrame is not cut and must
    // not lie beyond the end.
    const float* end = samples.data() + format.samplesIn(std::min(endFrame, frameCount()));
    return {format, bitDepth, {samples.data() + format.samplesIn(firstFrame), end}};
}

FilePath TestSound::write(const FilePath& path, const QStringList& options) const {
    const TemporaryFolder folder;
    const FilePath raw = folder.write(
        "raw", {reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * qsizetype(sizeof(float))});
    QStringList arguments = {"-v", "error", "-y", "-f", "f32le", "-ar", QString::number(format.sampleRate), "-ac",
        QString::number(format.channelCount), "-i", raw.text()};
    // The raw input is float, so the depth is named for FLAC; 24-bit samples travel in s32.
    if (path.extension() == u"flac")
        arguments << "-sample_fmt" << (bitDepth > 16 ? "s32" : "s16");
    runTool("ffmpeg", arguments << options << path.text());
    return path;
}

float peakOf(std::span<const float> samples) {
    return measureLevels(samples).peak;
}

testing::AssertionResult playsExactly(std::span<const float> played, std::span<const float> expected) {
    const auto [heard, wanted] = std::ranges::mismatch(played, expected);
    // Short of the end, either a sample differs or too few were played.
    if (wanted != expected.end()) {
        return testing::AssertionFailure() << "only the first " << heard - played.begin() << " of " << expected.size()
                                           << " samples are right; " << played.size() << " were played";
    }
    // Everything expected has matched by now, so played is at least that long and subspan stays in
    // range.
    if (peakOf(played.subspan(expected.size())) != 0)
        return testing::AssertionFailure() << "something follows the last sample";
    return testing::AssertionSuccess();
}

} // namespace ravo
