/*
 * Plays albums and hand-built queues through the engine and compares what the sink recorded with
 * the sound that was cut into tracks. Tracks are queued, the first is started, and the engine
 * opens and arms the next one while the current one still sounds. Nothing moves by itself: pulling
 * the sink consumes samples and the manual clock moves time, so a test decides at which frame a
 * queue change, a pause or a seek falls. The last test drives the chain without an engine.
 */
#include "EngineFixture.h"

namespace ravo {
namespace {

using testing::ElementsAre;

class Gapless : public ManualEngineFixture {
protected:
    // Needs a queue that is not empty, and empties it afterwards so that the next album starts
    // afresh. Pulling in steps of 1000 frames until the next track is current lets its own
    // successor be armed in time; the check on the sink ends the loop if a join fails and the
    // sound simply stops.
    std::vector<float> playQueue() {
        start(queue.first());
        for (const TrackPtr& next : queue.sliced(1)) {
            EXPECT_TRUE(arms(next));
            while (engine.currentTrack() != next && sink->isRunning())
                sink->pull(1000);
        }
        sink->pullToEnd();
        queue.clear();
        return sink->takeRecording();
    }
};

TEST_F(Gapless, ALosslessAlbumRejoinsSampleForSample) {
    sink->latencyFrames = 2500;
    for (const TestSound& sound : {TestSound::noise(100'003), TestSound::noise(300'007, {96000}, 24)}) {
        enqueueAlbum(sound, "flac");
        EXPECT_TRUE(playsExactly(playQueue(), sound.samples));
        // The joined tracks a and b report no end of their own; only the last track finishes.
        EXPECT_THAT(takeEvents(), ElementsAre("joined b", "joined c", "stopped", "finished c"));
    }
}

TEST_F(Gapless, ALossyAlbumJoinsWithoutAddedSilence) {
    const TestSound sound = TestSound::sine(441, 0.5, 100'003);
    for (const char* extension : {"mp3", "m4a"}) {
        enqueueAlbum(sound, extension);
        std::vector<float> error = playQueue();
        ASSERT_GE(error.size(), sound.samples.size());
        // A lossy file may decode to more samples than went in, but whatever follows the expected
        // length must be pure zeros.
        EXPECT_EQ(peakOf(std::span(error).subspan(sound.samples.size())), 0) << extension;

        // One frame too many or too few at a join would leave the last track off by 0.03.
        std::ranges::transform(
            sound.samples, error, error.begin(), [](float wanted, float heard) { return heard - wanted * 0.975f; });
        // At 441 Hz one period is 100 frames, so a shift by one frame changes a sine of amplitude
        // 0.5 by up to 0.5 * 2π / 100 = 0.031, above the limit of 0.025. The samples looked at are
        // frames 80,000 to 90,000 of 100,003, late enough to lie behind both joins.
        EXPECT_LT(peakOf(std::span(error).subspan(160'000, 20'000)), 0.025) << extension;
    }
}

TEST_F(Gapless, TheSuccessorsTimeStartsAtZeroAndTheEqualizerCarriesOn) {
    EQConfiguration equalizer;
    equalizer.isEnabled = true;
    equalizer.bandsDB[0] = 12;
    engine.setEQConfiguration(equalizer);
    const TestSound sound = TestSound::noise(132'300);
    TestSound expected = sound;
    // The reference filters the whole sound in one run, so its state crosses frame 44,100. An
    // equalizer that started afresh at the join would differ from there on. It works on a copy,
    // because the tracks must hold the sound before filtering.
    Equalizer reference({32});
    reference.setGains({12}, 0);
    reference.process(expected.samples);

    const TrackPtr first = enqueue(sound.slice(0, 44'100), "a.flac");
    const TrackPtr second = enqueue(sound.slice(44'100), "b.flac");
    start(first);
    ASSERT_TRUE(arms(second));
    sink->pullSeconds(1.5);
    // The first track lasts 1 s, so 1.5 s pulled leave the second one 0.5 s in. Its duration of 2
    // is already reported, while the time reads 0 until the clock has moved on.
    EXPECT_EQ(engine.currentTime(), 0);
    EXPECT_EQ(engine.duration(), 2);
    clock.advance(Seconds(0.2));
    EXPECT_EQ(engine.currentTime(), 0.5);
    EXPECT_EQ(engine.nowPlaying().item()->title, "b");
    EXPECT_TRUE(playsExactly(sink->takeRecording(), expected.slice(0, 66'150).samples));
}

TEST_F(Gapless, AChangedQueueReplacesTheSuccessorWithoutDisturbingTheTrack) {
    const TestSound sound = TestSound::noise(60'000);
    const TrackPtr first = enqueue(sound.slice(0, 40'001), "a.flac");
    const TrackPtr wanted = enqueue(sound.slice(40'001), "wanted.flac");
    const TrackPtr other = enqueue(TestSound::sine(440, 0.5, 9000), "other.flac");
    const auto follow = [&](QList<TrackPtr> tracks) {
        queue = std::move(tracks);
        engine.refreshGaplessPreload();
    };

    // Once while the successor is being opened, once when it is armed, and once during a pause.
    follow({first});
    start(first);
    follow({first, wanted});
    follow({first, other});
    ASSERT_TRUE(arms(other));
    sink->pull(10'000);
    follow({first});
    EXPECT_EQ(engine.gaplessArmedTrackID(), std::nullopt);
    follow({first, other});
    ASSERT_TRUE(arms(other));
    // Together with the 10,000 frames before, this stops one frame short of the 40,001 of the
    // first track, so the successor is replaced at the last moment.
    sink->pull(30'000);
    engine.pause();
    follow({first, wanted});
    engine.resume();
    ASSERT_TRUE(arms(wanted));

    sink->pullToEnd();
    // The wanted track is the rest of the same noise, so one sample of the sine in the other track
    // would show here.
    EXPECT_TRUE(playsExactly(sink->takeRecording(), sound.samples));
    EXPECT_THAT(takeEvents(), ElementsAre("paused", "playing", "joined wanted", "stopped", "finished wanted"));
}

TEST_F(Gapless, ASeekArmsAgainAndSwitchingOffKeepsWhatIsArmed) {
    enqueueAlbum(TestSound::noise(100'000), "flac");
    start(queue[0]);
    ASSERT_TRUE(arms(queue[1]));
    engine.seek(0.5);
    EXPECT_EQ(engine.gaplessArmedTrackID(), std::nullopt);
    ASSERT_TRUE(arms(queue[1]));

    // The armed b still joins, but c is no longer prepared after it, so playback ends with b.
    engine.setGaplessEnabled(false);
    engine.refreshGaplessPreload();
    sink->pullToEnd();
    EXPECT_THAT(takeEvents(), ElementsAre("joined b", "stopped", "finished b"));
}

TEST_F(Gapless, OnlyAReadableTrackOfTheSameFormatIsArmed) {
    // Queued as a proper file first and overwritten afterwards, so that only the opening can fail.
    const TrackPtr unreadable = enqueue(TestSound::noise(9000), "unreadable.flac");
    folder.write("unreadable.flac", "no sound");
    const std::pair<TrackPtr, bool> cases[] = {{enqueue(TestSound::noise(9000), "fits.wav"), true},
        {enqueue(TestSound::noise(9000, {48000}), "faster.flac"), false},
        {enqueue(TestSound::noise(9000, {44100, 1}), "mono.flac"), false}, {unreadable, false}};

    for (const auto& [track, isArmed] : cases) {
        PlayerNode player;
        WorkQueue opener;
        GaplessChain chain(player, opener);
        chain.arm(track, {44100, 2});
        // Both steps are needed: the queue opens the file and the event loop brings the result
        // back. Without them nothing would be armed yet, and the cases expecting that would pass
        // for no reason.
        opener.drain();
        processEvents();
        EXPECT_EQ(chain.armedTrackID().has_value(), isArmed) << track->title.toStdString();
    }
}

} // namespace
} // namespace ravo
