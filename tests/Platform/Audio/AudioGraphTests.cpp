/*
 * Plays generated sounds through the audio graph into sinks made for testing. Most graph tests
 * take an exact number of frames with pull and then check position, completions or recorded
 * samples. RacingSink instead renders without pause on its own thread while the test changes the
 * graph. The equalizer tests need no graph and look at the samples it has processed.
 */
#include "Platform/Audio/AudioGraph.h"

#include "Platform/AudioFile/AudioDecoder.h"
#include "support/audio/RecordingSink.h"
#include "support/audio/TestSound.h"
#include "support/core/TestFiles.h"

namespace ravo {
namespace {

// Gains are given by position in this list: index 5 is the 1000 Hz band and index 9 the 16,000 Hz
// one.
constexpr Equalizer::Bands frequencies = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

class AudioGraphTest : public testing::Test {
protected:
    AudioGraphTest() {
        player.onSegmentCompleted = [this] { ++completions; };
        graph.start();
    }

    std::shared_ptr<AudioDecoder> open(const TestSound& sound, const char* name) {
        return std::make_shared<AudioDecoder>(sound.write(folder / name));
    }

    TemporaryFolder folder;
    // The graph owns the sink; this pointer is for the tests and must be declared before graph,
    // whose initializer takes it over.
    RecordingSink* sink = new RecordingSink;
    AudioGraph graph{std::unique_ptr<AudioSink>(sink), frequencies};
    PlayerNode& player = graph.player();
    int completions = 0;
};

TEST_F(AudioGraphTest, ClockAndCompletionFollowWhatHasBeenHeard) {
    sink->latencyFrames = 3000;
    player.schedule(open(TestSound::noise(20'000), "a.wav"), 5000);
    player.play();
    sink->pull(2000);
    // None of the 2,000 pulled frames has come through the latency of 3,000, so the clock stands
    // at the start. After 10,000 pulled, 7,000 are heard: 5,000 + 7,000.
    EXPECT_EQ(player.position(), 5000);
    sink->pull(8000);
    EXPECT_EQ(player.position(), 12'000);

    // What was on its way plays out, and the silence after it is not counted.
    player.pause();
    sink->pull(10'000);
    EXPECT_EQ(player.position(), 15'000);
    player.play();
    sink->pull(100);
    EXPECT_EQ(player.position(), 15'000);

    // The sound had 5,000 frames left at the pause; 100 + 4,900 deliver them, and the last is
    // heard 3,000 frames later, so a single frame decides.
    sink->pull(4900 + 2999);
    EXPECT_EQ(completions, 0);
    sink->pull(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player.position(), std::nullopt);
}

TEST_F(AudioGraphTest, ASegmentCanBeWithdrawnUntilItSounds) {
    const TestSound sound = TestSound::noise(20'000);
    player.schedule(open(sound.slice(0, 9001), "first.wav"));
    player.schedule(open(TestSound::sine(440, 0.5, 5000), "unwanted.wav"));
    player.play();
    // One frame of the first segment is left, so the next has not begun. The later pull of 2 takes
    // that frame and the first of the replacement, after which it is too late to withdraw.
    sink->pull(9000);

    EXPECT_TRUE(player.withdrawLast());
    player.schedule(open(sound.slice(9001), "second.wav"));
    sink->pull(2);
    EXPECT_FALSE(player.withdrawLast());

    sink->pull(15'000);
    EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.samples));
    EXPECT_EQ(completions, 2);
}

TEST_F(AudioGraphTest, AnEndThatIsHeardDuringAPauseIsReportedAfterIt) {
    sink->latencyFrames = 500;
    player.schedule(open(TestSound::noise(1000), "a.wav"));
    player.play();
    // All 1,000 frames are out, but at a latency of 500 only 700 are heard, so the end falls
    // within the pause.
    sink->pull(1200);
    player.pause();
    sink->pull(2000);
    EXPECT_EQ(completions, 0);
    player.play();
    processEvents();
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioGraphTest, TheTapGetsWholeBlocksOfWhatReachesTheSink) {
    std::mutex mutex;
    std::vector<float> tapped;
    graph.tap().install([&](const AudioTap::Block& block) {
        const std::scoped_lock lock(mutex);
        EXPECT_EQ(block.left.size(), 2048);
        for (std::size_t frame = 0; frame < block.left.size(); ++frame)
            tapped.insert(tapped.end(), {block.left[frame], block.right[frame]});
    });
    // A volume other than 1 shows that the tap sits behind the volume: its samples must match
    // those of the sink.
    graph.setVolume(0.5);
    player.schedule(open(TestSound::noise(10'000), "a.wav"));
    player.play();
    sink->pull(3 * 2048);

    const std::vector<float> played = sink->takeRecording();
    // The lock is a temporary that lasts until the whole return expression is evaluated, so it
    // covers the size comparison.
    EXPECT_TRUE(eventually([&] { return std::scoped_lock(mutex), tapped.size() == played.size(); }));
    graph.tap().remove();
    EXPECT_TRUE(playsExactly(tapped, played));
}

/// Pulls on a thread of its own, without ever waiting.
class RacingSink final : public AudioSink {
public:
    void open(const AudioFormat& format, AudioSource& source) override {
        m_thread = std::jthread([&source, format](const std::stop_token& stop) {
            std::vector<float> block(format.samplesIn(256));
            while (!stop.stop_requested())
                source.render(block, 300);
        });
    }
    void setRunning(bool) override {}
    // Assigning an empty jthread asks the old one to stop and joins it, so no render call runs
    // once this returns.
    void close() override { m_thread = {}; }

private:
    std::jthread m_thread;
};

TEST_F(AudioGraphTest, EveryChangeIsSafeWhileTheSinkIsRendering) {
    const auto first = open(TestSound::noise(9000), "first.flac");
    const auto second = open(TestSound::noise(3000), "second.flac");
    AudioGraph racing(std::make_unique<RacingSink>(), frequencies);
    racing.player().onSegmentCompleted = [this] { ++completions; };
    racing.start();

    for (int round = 0; round < 200; ++round) {
        completions = 0;
        racing.player().stop();
        // The start reaches 199 * 40 = 7,960 at most, inside the 9,000 frames of the first sound.
        racing.player().schedule(first, round * 40);
        racing.player().schedule(second);
        racing.player().play();
        racing.tap().install([](const AudioTap::Block&) {});
        racing.equalizer().setGains({static_cast<float>(round % 3)}, 0);
        racing.setVolume(static_cast<float>(round % 2));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
        const int segments = racing.player().withdrawLast() ? 1 : 2;
        // Odd rounds play to the end and count completions; even ones are cut off by the next
        // round's stop().
        if (round % 2) {
            ASSERT_TRUE(eventually([&] { return !racing.player().position(); }));
            ASSERT_EQ(completions, segments);
        }
        racing.tap().remove();
    }
}

float peakThrough(Equalizer& equalizer, double frequencyHz, int sampleRate) {
    TestSound sound = TestSound::sine(frequencyHz, 0.1, static_cast<std::size_t>(sampleRate), {sampleRate});
    equalizer.prepare(sound.format);
    equalizer.process(sound.samples);
    // Only the second half is measured, which leaves the filters time to settle.
    return peakOf(sound.slice(sound.frameCount() / 2).samples);
}

TEST(Equalizer, BandsAreOneOctaveWideBoundedAndOffNearHalfTheRate) {
    Equalizer equalizer(frequencies);
    equalizer.setGains({0, 0, 0, 0, 0, 6}, 0);
    // 6 dB is a factor of 1.995. Half an octave up, at 1414.2 Hz, half the decibels remain: 3 dB,
    // a factor of 1.413.
    EXPECT_NEAR(peakThrough(equalizer, 1000, 44100), 0.1995, 0.0001);
    EXPECT_NEAR(peakThrough(equalizer, 1414.2, 44100), 0.1413, 0.0003);

    equalizer.setGains({NAN, 0, 0, 0, 0, 400}, -1000);
    // Both extreme values are limited, and to equal and opposite amounts, or the peak would not be
    // back at 0.1. NaN acts as no gain.
    EXPECT_NEAR(peakThrough(equalizer, 1000, 44100), 0.1, 0.0001);

    equalizer.setGains({0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, 0);
    EXPECT_GT(peakThrough(equalizer, 15'001, 44100), 0.3);
    // At this rate half is 16,000 Hz, exactly the band's centre, so its 12 dB must vanish.
    EXPECT_NEAR(peakThrough(equalizer, 15'001, 32000), 0.1, 0.0001);
}

TEST(Equalizer, IsTransparentAgainAfterBadSamplesAndAfterBeingSetFlat) {
    Equalizer equalizer(frequencies);
    equalizer.prepare({});
    equalizer.setGains({12, 0, 0, 0, 0, -12}, 0);
    std::array<float, 2> broken = {NAN, INFINITY};
    equalizer.process(broken);

    const TestSound sound = TestSound::noise(44100);
    std::vector<float> samples = sound.samples;
    equalizer.process(samples);
    EXPECT_TRUE(std::isfinite(samples.back()));

    equalizer.setGains({}, 0);
    // Only the second block is compared, so the first may still carry the change to flat.
    for (int block = 0; block < 2; ++block)
        equalizer.process(samples = sound.samples);
    EXPECT_TRUE(playsExactly(samples, sound.samples));
}

} // namespace
} // namespace ravo
