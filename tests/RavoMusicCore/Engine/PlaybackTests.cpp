/*
 * Drives the engine through starts, pauses, seeks, failures and lost streams, and compares
 * recorded samples, reported events and positions with what is expected. The sink gives up sound
 * only when pulled, and timers run only when the manual clock is advanced, so an exact frame or
 * moment can be chosen. Files are opened in the background: the start helper waits for playback,
 * whereas calling play on the engine returns at once and needs the event loop before its result
 * shows.
 */
#include "EngineFixture.h"
#include "Platform/Base/Files.h"

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Playback = ManualEngineFixture;

TEST_F(Playback, PlaysEveryChannelLayoutUnchangedAndReopensTheStreamOnlyForANewFormat) {
    // With gapless off, each round is an ordinary start.
    engine.setGaplessEnabled(false);
    for (const AudioFormat format : {AudioFormat{44100, 1}, {48000, 6}, {48000, 6}, {96000, 2}}) {
        const TestSound sound = TestSound::noise(20'001, format);
        start(enqueue(sound, "a.flac"));
        sink->pullToEnd();
        EXPECT_EQ(sink->format().channelCount, format.channelCount);
        EXPECT_EQ(sink->format().sampleRate, format.sampleRate);
        EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.samples));
        EXPECT_THAT(takeEvents(), ElementsAre("stopped", "finished a"));
        EXPECT_EQ(engine.currentTime(), engine.duration());
    }
    // Four tracks but three openings, since the second track with 48,000 Hz and six channels
    // reuses the stream of the first.
    EXPECT_EQ(sink->openCount(), 3);
}

TEST_F(Playback, PauseAndResumeLoseAndRepeatNothingEvenIfTheStreamIsLostBetween) {
    const TestSound sound = TestSound::noise(150'000);
    start(enqueue(sound, "a.flac"));
    for (const bool losesStream : {false, true}) {
        sink->pull(33'333);
        engine.togglePlayPause();
        if (losesStream)
            sink->lose();
        // Time that passes during a pause must not count towards the position.
        clock.advance(Seconds(5));
        engine.togglePlayPause();
    }
    // Twice 33,333 frames were pulled, which is 1.51 s, without the 10 s spent paused.
    EXPECT_DOUBLE_EQ(engine.currentTime(), 66'666 / 44100.0);
    sink->pullToEnd();
    EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.samples));
    EXPECT_THAT(takeEvents(), ElementsAre("paused", "playing", "paused", "playing", "stopped", "finished a"));
}

TEST_F(Playback, StartsAndSeeksLandOnTheFrameAndStayInsideTheTrack) {
    const TestSound sound = TestSound::noise(64'000, {32000});
    const TrackPtr track = enqueue(sound, "a.flac");
    // The track lasts 2 s at 32,000 Hz. A negative time or one that is no number means the
    // beginning, and a time past the end lands on frame 62,400, 0.05 s before the end, so that
    // something is left to play.
    const std::pair<double, std::size_t> cases[] = {{1.25, 40'000}, {-3, 0}, {NAN, 0}, {99, 62'400}};
    for (const auto& [seconds, frame] : cases) {
        start(track, seconds);
        sink->pull(1000);
        EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.slice(frame, frame + 1000).samples)) << seconds;
        engine.seek(seconds);
        sink->pullToEnd();
        EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.slice(frame).samples)) << seconds;
    }

    takeEvents();
    // After the end, a seek only moves the position and leaves the engine paused without an event;
    // the toggle then plays from 0.5 * 32,000 = frame 16,000.
    engine.seek(0.5);
    EXPECT_EQ(engine.state(), PlaybackState::paused);
    EXPECT_THAT(events, IsEmpty());
    engine.togglePlayPause();
    sink->pullToEnd();
    EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.slice(16'000).samples));
}

TEST_F(Playback, ProgressComesAtTheChosenPaceWhilePlayingAndStopKeepsTheTrack) {
    std::vector<std::pair<double, double>> reports;
    engine.onProgressUpdated = [&](double time, double duration) { reports.emplace_back(time, duration); };
    // The record claims 9 s while the file holds 2. The reports below show that the length of the
    // file counts.
    const TrackPtr track = enqueue(TestSound::noise(88'200), "a.flac", [](AudioTrack& record) { record.duration = 9; });

    start(track);
    sink->pullSeconds(0.5);
    clock.advance(Seconds(0.3));
    engine.setHighFrequencyProgressEnabled(false);
    sink->pullSeconds(0.5);
    clock.advance(Seconds(3.9));
    engine.pause();
    clock.advance(Seconds(10));
    engine.stop();
    engine.seek(1);

    // The 10 s spent paused add nothing, or 1 would appear again and again.
    EXPECT_THAT(reports, ElementsAre(std::pair(0, 2), std::pair(0.5, 2), std::pair(1, 2), std::pair(0, 2)));
    EXPECT_EQ(engine.state(), PlaybackState::stopped);
    // Keeping the track is what lets the toggle start it again after a stop.
    EXPECT_EQ(engine.currentTrack(), track);
    engine.togglePlayPause();
    EXPECT_THAT(eventsUpTo("playing"), ElementsAre("paused", "stopped", "playing"));
}

TEST_F(Playback, WhileAFileIsBeingOpenedTheOldOneNeverSounds) {
    engine.setGaplessEnabled(false);
    const TestSound wanted = TestSound::noise(66'150);
    const TrackPtr old = enqueue(TestSound::sine(440, 0.5, 90'000), "old.flac");
    const TrackPtr track = enqueue(wanted, "wanted.flac");

    start(old);
    // None of these calls waits for a file, so they all meet an engine that is still opening one.
    // The last play decides both track and position: the sound begins at 1 s, frame 44,100, and
    // the seek to 0.25 s made meanwhile does not change that.
    engine.play(old, 0.5);
    engine.play(track, 1);
    engine.seek(0.25);
    engine.pause();
    engine.resume();
    EXPECT_THAT(eventsUpTo("playing"), ElementsAre("paused", "playing"));
    sink->pullToEnd();
    EXPECT_TRUE(playsExactly(sink->takeRecording(), wanted.slice(44'100).samples));
}

TEST_F(Playback, VolumeAndEqualizerActOnTheNextSamples) {
    start(enqueue(TestSound::sine(1000, 0.1, 200'000), "a.flac"));
    // Throws away 2000 frames first, so that a gain still moving to its new value is not measured,
    // and then takes the peak over 4410 frames, 100 periods of the tone.
    const auto settledPeak = [this] {
        sink->pull(2000);
        sink->takeRecording();
        sink->pull(4410);
        return peakOf(sink->takeRecording());
    };

    EQConfiguration equalizer;
    equalizer.bandsDB[5] = 6;
    equalizer.preampDB = -6;
    engine.setEQConfiguration(equalizer);
    // While the equalizer is off, neither the band nor the preamp may act, so the level stays at
    // 0.1.
    EXPECT_NEAR(settledPeak(), 0.1, 0.0001);
    equalizer.isEnabled = true;
    equalizer.preampDB = 0;
    engine.setEQConfiguration(equalizer);
    // 6 dB more is a factor of 10^(6/20) = 1.995.
    EXPECT_NEAR(settledPeak(), 0.1995, 0.0001);

    // Volumes are held between 0 and 1, and one that is no number becomes silence.
    for (const auto& [volume, applied] : {std::pair(0.5f, 0.5f), {1.5f, 1}, {-0.2f, 0}, {NAN, 0}}) {
        engine.setVolume(volume);
        EXPECT_EQ(engine.volume(), applied);
        EXPECT_NEAR(settledPeak(), 0.1995 * applied, 0.0001);
    }
}

TEST_F(Playback, ReportsEachFailureInItsOwnWords) {
    const TrackPtr track = enqueue(TestSound::noise(50'000), "a.flac");
    const TrackPtr missing = enqueue(TestSound::noise(100), "gone.flac");
    removeFile(missing->url);

    start(track);
    engine.play(missing);
    const QString notFound = "unopened gone: No such file or directory";
    EXPECT_THAT(eventsUpTo(notFound), ElementsAre("stopped", notFound));
    // The track that failed stays current in the engine, but the desktop is shown nothing.
    EXPECT_EQ(engine.currentTrack(), missing);
    EXPECT_EQ(engine.nowPlaying().state(), NowPlayingState::stopped);
    EXPECT_FALSE(engine.nowPlaying().item().has_value());

    start(track);
    // Set before the stream is lost, so that reopening it fails as well. The clock stands still
    // from here, which leaves each failure to the call that caused it: a failed seek does not end
    // the playing state, a failed resume leaves the engine paused, and a failed start stops it.
    sink->failure = "No device.";
    sink->lose();
    engine.seek(0.5);
    EXPECT_EQ(engine.state(), PlaybackState::playing);
    engine.pause();
    engine.resume();
    EXPECT_EQ(engine.state(), PlaybackState::paused);
    engine.play(track);
    EXPECT_THAT(eventsUpTo("stopped"),
        ElementsAre(
            "Seek error: No device.", "paused", "Resume failed: No device.", "stopped", "Playback error: No device."));
}

TEST_F(Playback, TheDesktopSeesAChangeOfTrackAsNoStopAndTheEndAsOne) {
    engine.setGaplessEnabled(false);
    const TrackPtr first = enqueue(TestSound::noise(5'000), "a.flac");
    const TrackPtr second = enqueue(TestSound::noise(5'000), "b.flac");
    const TrackPtr missing = enqueue(TestSound::noise(100), "gone.flac");
    removeFile(missing->url);
    QStringList shown;
    // Notes the state as a number with the title, or a dash without a track.
    const auto noteShown = [&] {
        const auto& center = engine.nowPlaying();
        shown << QString::number(int(center.state())) + (center.item() ? center.item()->title : "-");
    };
    // What the player does at an end or a failure: the next track, past one that has gone, and then nothing.
    engine.onTrackFinished = [&](const TrackPtr& track) {
        // Noted before the next track is asked for, to catch what the desktop sees in the gap.
        noteShown();
        if (track == first)
            engine.play(missing);
    };
    engine.onOpenFailed = [&](const TrackPtr&, const QString&) {
        noteShown();
        engine.play(second);
    };
    start(first);
    sink->pullToEnd();
    ASSERT_TRUE(
        eventually([&] { return engine.currentTrack() == second && engine.state() == PlaybackState::playing; }));
    noteShown();
    sink->pullToEnd();
    // The fourth note comes from the end of b. Nothing is started there, so the fifth, taken
    // afterwards, may show the stop.
    ASSERT_TRUE(eventually([&] { return shown.size() == 4; }));
    noteShown();
    // The missing track never appears: the desktop goes on showing a as playing until b sounds.
    EXPECT_THAT(shown, ElementsAre("1a", "1a", "1b", "1b", "0b"));
}

TEST_F(Playback, DamageInTheMiddleEndsTheTrackNormally) {
    const TrackPtr track = enqueue(TestSound::noise(100'000), "a.flac");
    folder.write("a.flac", readFile(track->url).first(150'000));
    start(track);
    sink->pullToEnd();
    // The size counts samples, so this asks for more than 30,000 stereo frames from before the
    // cut.
    EXPECT_GT(sink->takeRecording().size(), 60'000);
    EXPECT_THAT(takeEvents(), ElementsAre("stopped", "finished a"));
}

TEST_F(Playback, ABurstOfLostStreamsRestartsOnceAtTheReportedPosition) {
    const TestSound sound = TestSound::noise(100'000);
    start(enqueue(sound, "a.flac"));
    sink->pullSeconds(1);
    clock.advance(Seconds(0.2));
    sink->takeRecording();

    // Each loss begins the wait anew. It is longer than the 0.15 s between losses, so three of
    // them lead to one restart, due within 0.17 s of the last.
    for (int loss = 0; loss < 3; ++loss) {
        sink->lose();
        clock.advance(Seconds(0.15));
    }
    clock.advance(Seconds(0.02));
    EXPECT_THAT(eventsUpTo("playing"), ElementsAre("playing"));
    sink->pullToEnd();
    // The first second was taken from the recording above, so this is only the sound after the
    // restart, beginning at the reported 1 s.
    EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.slice(44'100).samples));
    EXPECT_EQ(sink->openCount(), 2);
}

TEST_F(Playback, TheSpectrumFollowsTheSoundAndEndsInSilence) {
    std::optional<SpectrumFrame> latest;
    engine.onSpectrumUpdated = [&](const SpectrumFrame& frame) { latest = frame; };
    const auto showsTheTone = [&] {
        // Moves past the limit on how often a block is analysed, then supplies 2048 new frames.
        // The result arrives through the event loop, hence the waiting.
        clock.advance(Seconds(1));
        sink->pull(2048);
        return eventually([&] { return latest && latest->bands[FFTSpectrumAnalyzer::bandIndex(1000, 44100)] > 0.5; });
    };
    start(enqueue(TestSound::sine(1000, 0.5, 100'000), "a.flac"));
    EXPECT_TRUE(showsTheTone());

    engine.setSpectrumEnabled(false);
    // Switching off reports silence at once, without the event loop.
    EXPECT_EQ(latest, SpectrumFrame::silence);
    clock.advance(Seconds(1));
    sink->pull(10'000);
    EXPECT_EQ(latest, SpectrumFrame::silence);

    engine.setSpectrumEnabled(true);
    EXPECT_TRUE(showsTheTone());
    engine.pause();
    processEvents();
    EXPECT_EQ(latest, SpectrumFrame::silence);
}

} // namespace
} // namespace ravo
