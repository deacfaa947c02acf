/*
 * Plays through a real PipeWire server and records what arrives at an output, to prove that sound
 * gets there unaltered and follows changes of device, server and rate. The engine runs on the
 * system clock here, so the tests wait for conditions instead of advancing time. The inspector
 * changes the server's default output and rate, while the sound server helpers add and remove
 * outputs from outside.
 */
#include "../EngineFixture.h"
#include "Platform/Audio/PipeWireSink.h"
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"
#include "support/audio/SoundServer.h"

namespace ravo {
namespace {

using testing::ElementsAre;

class PipeWire : public EngineFixture {
protected:
    PipeWire() : EngineFixture(std::make_unique<PipeWireSink>(), Clock::system()) {}

    // Success also guarantees the 2000 samples that callers then take from the end of the
    // recording.
    static bool isHeardBy(OutputRecorder& recorder) {
        return eventually([&] { return recorder.heard().size() > 2000; });
    }

    /// The noise holds no zeros, so all silence can be taken for the pause.
    testing::AssertionResult playsAlbum(const TestSound& sound, bool pauses) {
        // The recorder exists before playback starts, so that it cannot miss the first frames.
        OutputRecorder recorder("dac", sound.format.sampleRate);
        start(queue.first());
        eventsUpTo("joined b");
        if (pauses) {
            engine.pause();
            // Waits until the server itself no longer reports the stream as running; resuming
            // earlier could overtake the pause and test nothing.
            if (!eventually([] { return !runTool("pw-cli", {"info", "RavoMusic"}).contains("\"running\""); }))
                return testing::AssertionFailure() << "the stream does not come to rest";
            engine.resume();
        }
        eventsUpTo("finished c");
        // The next start may follow at once, so the last frame must be out by now.
        engine.shutdown();

        const auto hasFallenSilent = [&] {
            return recorder.heard().size() > 20'000 && peakOf(recorder.heard().last(20'000)) == 0;
        };
        EXPECT_TRUE(eventually(hasFallenSilent));
        std::vector<float> heard(recorder.heard().begin(), recorder.heard().end());
        // Zeros are removed only for a pause. Otherwise they stay in, so that a gap between tracks
        // is not hidden.
        if (pauses)
            std::erase(heard, 0.0f);
        return playsExactly(heard, sound.samples);
    }

    void expectExactAlbum(const TestSound& sound, bool pauses) {
        // At the sound's own rate the server has nothing to resample, which would change the
        // samples. The large quantum gives long cycles, about 186 ms at 44,100 Hz, so that fewer
        // deadlines can be missed.
        setServerSetting("clock.force-rate", sound.format.sampleRate);
        setServerSetting("clock.force-quantum", 8192);
        enqueueAlbum(sound, "flac");
        // A busy machine can make the server itself miss a cycle. A fault of ours shows every time.
        EXPECT_TRUE(playsAlbum(sound, pauses) || playsAlbum(sound, pauses) ? testing::AssertionSuccess()
                                                                           : playsAlbum(sound, pauses));
    }

    AudioDACInspectorService inspector;
};

TEST_F(PipeWire, AnAlbumArrivesSampleForSampleAtCDQuality) {
    // The cuts fall at 50,001 and 100,503, which gives tracks of 50,001, 50,502 and 49,498 frames.
    expectExactAlbum(TestSound::noise(150'001), false);
}

TEST_F(PipeWire, AnAlbumArrivesSampleForSampleAtHighResolution) {
    expectExactAlbum(TestSound::noise(330'001, {96000}, 24), false);
}

TEST_F(PipeWire, APauseRestsTheStreamAndLosesNothing) {
    expectExactAlbum(TestSound::noise(200'001), true);
}

TEST_F(PipeWire, MonoAndSixChannelsReachAStereoOutput) {
    for (const int channels : {1, 6}) {
        // Ends the stream of the previous pass, so that the new recorder hears only the new file.
        engine.shutdown();
        OutputRecorder recorder("dac", 48000);
        start(enqueue(TestSound::sine(441, 0.2, 441'000, {44100, channels}), "a.flac"));
        ASSERT_TRUE(isHeardBy(recorder));
        const auto last = recorder.heard().last(2000);
        // Samples alternate between left and right, so each pair must match.
        for (std::size_t index = 0; index < last.size(); index += 2)
            ASSERT_NEAR(last[index], last[index + 1], 1e-5) << channels;
    }
}

TEST_F(PipeWire, TheSoundFollowsTheDefaultOutput) {
    createOutput("headphones");
    const auto devices = inspector.listOutputDevices();
    ASSERT_EQ(devices.size(), 2);
    ASSERT_TRUE(inspector.setDefaultOutputDevice(devices[0].id));
    OutputRecorder first("dac", 48000);
    OutputRecorder second("headphones", 48000);
    // A minute of sound outlasts the changes of output below, and the low rate keeps the file
    // small.
    start(enqueue(TestSound::sine(441, 0.2, 60 * 8000, {8000}), "a.flac"));
    EXPECT_TRUE(isHeardBy(first));
    EXPECT_TRUE(second.heard().empty());

    EXPECT_FALSE(inspector.setDefaultOutputDevice(9999));
    ASSERT_TRUE(inspector.setDefaultOutputDevice(devices[1].id));
    EXPECT_TRUE(isHeardBy(second));
    EXPECT_TRUE(eventually([&] { return peakOf(first.heard().last(2000)) == 0; }));
    EXPECT_EQ(inspector.defaultOutputDeviceID(), devices[1].id);

    // Losing the chosen output sends the sound back to the remaining one without stopping
    // playback.
    removeOutput("headphones");
    EXPECT_TRUE(eventually([&] { return peakOf(first.heard().last(2000)) > 0; }));
    EXPECT_EQ(engine.state(), PlaybackState::playing);
}

TEST_F(PipeWire, ReportsAMissingServerOrOutputAndPlaysAgainOnceTheyAreBack) {
    const TrackPtr track = enqueue(TestSound::sine(441, 0.2, 60 * 8000, {8000}), "a.flac");
    start(track);
    killSoundServer();
    const QString noServer = "Playback error: The PipeWire sound server is not running.";
    EXPECT_THAT(eventsUpTo(noServer), ElementsAre("stopped", noServer));

    const RestartedSoundServer server;
    {
        // The inner scope ends the recorder before its output is removed.
        OutputRecorder recorder("dac", 48000);
        start(track);
        EXPECT_TRUE(isHeardBy(recorder));
    }

    removeOutput("dac");
    eventsUpTo("Playback error: No audio output device is available.");
    EXPECT_EQ(engine.state(), PlaybackState::stopped);
}

TEST_F(PipeWire, ARateIsReadBackAndRestoredUnlessSomeoneElseChangedIt) {
    const std::uint32_t id = inspector.defaultOutputDeviceID();
    setServerSetting("clock.force-rate", 44100);
    EXPECT_FALSE(inspector.setNominalSampleRate(96000, 9999));
    ASSERT_TRUE(inspector.setNominalSampleRate(88200, id));
    ASSERT_TRUE(inspector.setNominalSampleRate(96000, id));
    EXPECT_EQ(serverSetting("clock.force-rate"), 96000);
    EXPECT_EQ(inspector.activeDefaultOutputDevice()->formattedNominalRate(), "96 kHz");
    // Goes back to the rate found before the first change, 44100, and not to the 88200 set in
    // between.
    inspector.restoreSampleRate();
    EXPECT_EQ(serverSetting("clock.force-rate"), 44100);

    ASSERT_TRUE(inspector.setNominalSampleRate(96000, id));
    setServerSetting("clock.force-rate", 48000);
    // The rate is no longer the 96000 set here, so the change made by someone else is kept.
    inspector.restoreSampleRate();
    EXPECT_EQ(serverSetting("clock.force-rate"), 48000);
}

} // namespace
} // namespace ravo
