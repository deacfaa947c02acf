/*
 * Feeds tones and constant blocks to the spectrum analyzer and to the bridge that limits how often
 * it runs. The analyzer turns the latest block into band levels between 0 and 1 with a peak and an
 * RMS value, and remembers earlier bands only for smoothing.
 */
#include "RavoMusicCore/Engine/SpectrumTapBridge.h"
#include "support/audio/TestSound.h"
#include "support/core/ManualClock.h"

namespace ravo {
namespace {

using Analyzer = FFTSpectrumAnalyzer;

/// Exactly on bin 43, which only band 17 covers.
std::vector<float> tone(double amplitude, std::size_t frames = 2048) {
    return TestSound::sine(43 * 48000.0 / 2048, amplitude, frames, {48000, 1}).samples;
}

TEST(Spectrum, AToneShowsInItsBandAtItsLevel) {
    const SpectrumFrame frame = Analyzer().analyze(tone(0.1), 48000, false);
    // The scale puts -68 dB at 0 and -4 dB at 1, so this tone at -21.8 dB gives 46.2 / 64 = 0.72.
    EXPECT_NEAR(frame.bands[17], (20 * std::log10(0.1 * std::sqrt(2.0 / 3)) + 68) / 64, 1e-4);
    EXPECT_EQ(std::ranges::count(frame.bands, 0.0f), 31);
    EXPECT_NEAR(frame.peakLevel, 0.1, 1e-4);
    EXPECT_NEAR(frame.rmsLevel, 0.0707, 1e-4);
}

TEST(Spectrum, LooksAtTheLastBlockOfTheFirstTwoChannels) {
    Analyzer analyzer;
    // Full level in the first 2048 samples and zeros in the last, so silence proves that only the
    // end was looked at.
    std::vector<float> samples(2048, 1.0f);
    samples.resize(4096, 0);
    EXPECT_EQ(analyzer.analyze(samples, 48000, false), SpectrumFrame::silence);

    const std::vector<float> up(512, 1.0f), down(512, -1.0f), none(512, 0.0f);
    using Channels = std::vector<std::span<const float>>;
    // The first two channels are averaged and cancel out; a third one taken into account would
    // leave a rest.
    EXPECT_EQ(analyzer.analyze(Channels{up, down, up}, 48000, false), SpectrumFrame::silence);
    EXPECT_EQ(analyzer.analyze(Channels{up, none}, 48000, false).rmsLevel, 0.5);
}

TEST(Spectrum, SmoothingRisesQuicklyFallsSlowlyAndIgnoresUnusableInput) {
    Analyzer analyzer;
    EXPECT_NEAR(analyzer.analyze(tone(1), 48000, true).bands[17], 0.68, 1e-6);
    // An unsmoothed call, like the two unusable inputs below, leaves the remembered bands alone.
    // That is why the fall further down starts from 0.68 and not from 1 or 0.
    EXPECT_EQ(analyzer.analyze(tone(1), 48000, false).bands[17], 1);
    EXPECT_EQ(analyzer.analyze(tone(1), NAN, true), SpectrumFrame::silence);
    EXPECT_EQ(analyzer.analyze(tone(1, 0), 48000, true), SpectrumFrame::silence);
    EXPECT_NEAR(analyzer.analyze(tone(0), 48000, true).bands[17], 0.68 * 0.8, 1e-6);
    analyzer.reset();
    EXPECT_EQ(analyzer.analyze(tone(0), 48000, true), SpectrumFrame::silence);
}

TEST(Spectrum, BandsSpanWhatTheRateCanCarry) {
    for (const double rate : {8000, 22050, 44100, 192000}) {
        for (int band = 0; band < 32; ++band)
            EXPECT_EQ(Analyzer::bandIndex(Analyzer::bandCenterFrequency(band, rate), rate), band);
        EXPECT_EQ(Analyzer::bandIndex(20, rate), 0);
        EXPECT_EQ(Analyzer::bandIndex(1e9, rate), 31);
    }
    // Band 40 is taken as the last one, 31. Bands are equally wide on a logarithmic scale from 32
    // Hz to 0.48 of the rate, here 10,584 Hz, so its centre lies half a band below the top.
    EXPECT_NEAR(Analyzer::bandCenterFrequency(40, 22050), 10584 / std::pow(10584 / 32.0, 1 / 64.0), 0.01);
    EXPECT_EQ(Analyzer(0).fftSize(), 256);
    EXPECT_EQ(Analyzer(257).fftSize(), 512);
    EXPECT_EQ(Analyzer().analyze(tone(1), 1e-300, false).bands, SpectrumFrame::silence.bands);
}

TEST(SpectrumTapBridge, AnalysesAtMost24BlocksASecondAndDeliversOnlyTheLatest) {
    ManualClock clock;
    std::vector<float> peaks;
    SpectrumTapBridge bridge(clock, [&](const SpectrumFrame& frame) { peaks.push_back(frame.peakLevel * 128); });
    const auto feed = [&](int level) {
        // Dividing by 128 is exact in a float, so the peak multiplied by 128 gives the level back
        // unchanged.
        const std::vector<float> block(2048, static_cast<float>(level) / 128);
        bridge.process({block, block, 48000});
        clock.advance(Seconds(0.01));
    };

    for (int level = 1; level <= 10; ++level) {
        feed(level);
        processEvents();
    }
    // No events run in this loop, so 11 and 16 are both analysed but only 16 is delivered.
    for (int level = 11; level <= 20; ++level)
        feed(level);
    processEvents();
    feed(21);
    // Drops the pending result of 21 and reports silence in its place.
    bridge.reset();
    processEvents();
    // Blocks come 0.01 s apart and an analysis is due after 1/24 = 0.042 s, so every fifth block
    // is taken: 1, 6, 11, 16 and 21.
    EXPECT_THAT(peaks, testing::ElementsAre(1, 6, 16, 0));
}

} // namespace
} // namespace ravo
