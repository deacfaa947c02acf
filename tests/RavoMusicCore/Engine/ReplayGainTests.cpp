/*
 * Writes sounds with known levels to a file, analyses them and compares the printed gain, loudness
 * and peak. The values follow from the samples by simple arithmetic, so they can be worked out by
 * hand.
 */
#include "RavoMusicCore/Engine/ReplayGainAnalyzer.h"
#include "support/audio/TestSound.h"
#include "support/core/TestFiles.h"

namespace ravo {
namespace {

TEST(ReplayGain, MeasuresThePlainMeanSquareAndKeepsThePeakBelowFullScale) {
    const TestSound fullScale = TestSound::sine(441, 1, 132'300);
    TestSound leftOnly = fullScale;
    // Samples are interleaved, so the odd ones are the right channel.
    for (std::size_t index = 1; index < leftOnly.samples.size(); index += 2)
        leftOnly.samples[index] = 0;
    // The click lies in the last, short block.
    TestSound click = TestSound::sine(441, 0.001, 132'300);
    click.samples.back() = 0.1f;

    // Muting one channel halves the mean square, which moves loudness and gain by 3.01 dB, from
    // -14.30 to -11.29. Loudness and gain add up to -18 except for the click, where that would
    // give about +45.4: its peak of -20 dB limits the gain to 19.90, which ends 0.10 dB below full
    // scale. Silence and an empty file get fixed floors instead of infinity.
    const std::pair<TestSound, const char*> cases[] = {
        {fullScale, "ReplayGain -14.30 dB · -3.7 LUFS · Peak 0.00 dBFS"},
        {leftOnly, "ReplayGain -11.29 dB · -6.7 LUFS · Peak 0.00 dBFS"},
        {click, "ReplayGain +19.90 dB · -63.4 LUFS · Peak -20.00 dBFS"},
        {TestSound::sine(441, 0, 1000), "ReplayGain +102.69 dB · -120.7 LUFS · Peak -180.00 dBFS"},
        {TestSound(), "ReplayGain +102.69 dB · -120.7 LUFS · Peak -180.00 dBFS"},
    };
    const TemporaryFolder folder;
    for (const auto& [sound, summary] : cases) {
        // Float samples reach the analyzer without being rounded to integers.
        const auto analysis = ReplayGainAnalyzer::analyze(sound.write(folder / "a.wav", {"-c:a", "pcm_f32le"}));
        EXPECT_EQ(analysis.formattedSummary(), summary);
        EXPECT_DOUBLE_EQ(analysis.durationSeconds, static_cast<double>(sound.frameCount()) / 44100);
    }
}

} // namespace
} // namespace ravo
