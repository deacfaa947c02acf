/*
 * Plays two songs of 20 seconds through the transport bar, the mini bar and the popover, and
 * checks the model as well as the sound itself. After a step that starts a sound the tests wait
 * for it, as the bar and the recording follow the track that is then playing. The tests of the
 * mini bar and the popover put their own window in place of the studio's but keep the same model,
 * so the lookups by name work on them as well.
 */
#include "RavoMusicApp/Views/Playback/DesktopMiniBarView.h"
#include "RavoMusicApp/Views/Playback/MenuBarMusicPopoverView.h"
#include "RavoMusicApp/Views/Playback/PlaybackTest.h"

namespace ravo {
namespace {

// Mixes Turkish and Cyrillic letters in one title, too long for a narrow bar.
constexpr auto longTitle = "Bir Şarkının Çok Uzun Adı — Очень длинное название песни";

class Transport : public PlaybackTest {
protected:
    // The songs must be on disk before open, so that the library has both when a test body begins.
    // The first gets its title from its tag.
    Transport() {
        writeSong("a.flac", {QString("title=") + longTitle, "artist=Nina"}, tone(20));
        writeSong("Second.flac", {}, tone(20));
        open();
    }

    QStringList barTexts() const { return shownTexts(view("transportBar")); }
};

TEST_F(Transport, ButtonsDriveTheQueueAndTheModes) {
    EXPECT_THAT(barTexts(), Contains("Not Playing"));
    // With no track there is nothing to seek in.
    EXPECT_FALSE(view("seek").isEnabled());

    press("playPause");
    player.awaitSound();
    // Kept as text, since the current track changes below. The test does not assume which song
    // comes first.
    const QString first = model().currentTrack()->title;
    press("next");
    player.awaitSound();
    EXPECT_THAT(barTexts(), AllOf(Contains(model().currentTrack()->title), Not(Contains(first))));
    press("previous");
    player.awaitSound();
    press("favoriteCurrent");
    // The favourite lands on the first song, which also proves that previous went back to it.
    EXPECT_TRUE(player.track(first)->isFavorite);
    press("playPause");
    EXPECT_EQ(model().playbackState(), PlaybackState::paused);

    press("shuffle");
    press("repeat");
    EXPECT_TRUE(model().config().shuffleEnabled);
    EXPECT_EQ(view("repeat").attributes().tooltip, "Repeat: all");
    press("visualizerStyle");
    chooseMenuItem(ravo::rowOf(SpectrumVisualizerStyle::retroLED).localizedName());
    EXPECT_EQ(model().spectrumState.style(), SpectrumVisualizerStyle::retroLED);
    press("signalPath");
    EXPECT_TRUE(has("resetFlat"));
    press("showLyrics");
    EXPECT_TRUE(has("editLyrics"));
}

TEST_F(Transport, SeekingMovesTheSoundAndLeavesAPausedTrackPaused) {
    play("Second");
    press("playPause");
    // Half of 20 seconds is 10, and the click must not start the paused track.
    click({view("seek"), along(view("seek"), 0.5)});
    EXPECT_EQ(model().playbackState(), PlaybackState::paused);
    EXPECT_NEAR(model().clockState.currentTime(), 10, 0.2);

    press("playPause");
    player.awaitSound();
    // Drops what was recorded before, so that just the part after the seek is counted.
    player.sink->takeRecording();
    player.sink->pullToEnd();
    // Dividing by the samples in one second of the tone gives seconds. About 10 must be left, so
    // the sound has moved and not merely the clock.
    EXPECT_NEAR(static_cast<double>(player.sink->takeRecording().size()) / tone(1).samples.size(), 10, 0.3);
}

TEST_F(Transport, VolumeIsHeardWhileDraggedAndStoredOnRelease) {
    play("Second");
    const Spot quarter(view("volume"), along(view("volume"), 0.25));
    const float before = heardPeak();

    pressMouse(quarter);
    // Measured with the button still down: the change is already heard while the stored volume
    // stays at 0.85.
    const float dragged = heardPeak();
    EXPECT_LT(dragged, before / 2);
    EXPECT_FLOAT_EQ(model().config().volume, 0.85F);

    releaseMouse(quarter);
    // The pointer sits on a whole pixel, so the volume is near a quarter but need not be exact.
    EXPECT_NEAR(model().config().volume, 0.25, 0.02);
    EXPECT_NEAR(heardPeak(), dragged, 0.001);
}

TEST_F(Transport, MiniBarControlsPlaybackAndRestoresOnADoubleClickOfItsTrack) {
    QStringList calls;
    // Replacing the window destroys the studio's window that the constructor opened; the names
    // below are then looked up in the mini bar.
    window = std::make_unique<Surface>(desktopMiniBarView(
                                           model(), [&] { calls << "expand"; }, [&] { calls << "close"; }),
        SurfaceOptions{.hasPanel = false});
    window->resize(404, 50);
    showWindow(*window);
    EXPECT_THAT(shownTexts(*window), ElementsAre("RavoMusic", "Ready"));

    play(longTitle);
    player.sink->pullSeconds(2);
    keepScreenshot(*window, "mini-bar");
    EXPECT_THAT(view("trackArea").attributes().tooltip.toStdString(), HasSubstr("— Nina\nDrag to move"));
    // Three quarters of 20 seconds is 15.
    click({view("seek"), along(view("seek"), 0.75)});
    EXPECT_NEAR(model().clockState.currentTime(), 15, 0.2);
    press("playPause");
    EXPECT_EQ(model().playbackState(), PlaybackState::paused);

    // Neither a single click on the track nor a double click at the bar's left edge, outside the
    // track, may open the studio.
    click(view("trackArea"));
    doubleClick({*window, {4, 25}});
    EXPECT_THAT(calls, IsEmpty());
    doubleClick(view("trackArea"));
    press("restoreStudio");
    press("closeMiniBar");
    // One expand comes from the double click on the track, the other from the restore button.
    EXPECT_THAT(calls, ElementsAre("expand", "expand", "close"));
}

TEST_F(Transport, PopoverGrowsWithATrackAndFollowsTheLanguage) {
    QStringList calls;
    window = std::make_unique<Surface>(
        menuBarMusicPopoverView(
            model(), [&] { calls << "studio"; }, [&] { calls << "mini bar"; }, [&] { calls << "quit"; }),
        SurfaceOptions{.fitsContent = true});
    showWindow(*window);
    EXPECT_THAT(shownTexts(*window), IsSupersetOf({"No Track Playing", "2 tracks in library"}));
    // The seek bar is absent without a track and appears once one plays.
    EXPECT_FALSE(has("seek"));

    press("playPause");
    player.awaitSound();
    press("equalizer");
    EXPECT_TRUE(has("seek"));
    EXPECT_TRUE(model().config().eqConfig.isEnabled);
    // Changed while the popover is open. The buttons are found by name and not by label, so the
    // presses below still reach them.
    RavoLanguage::setCurrent(RavoLanguage::tr);
    press("openStudio");
    press("openMiniBar");
    press("quit");
    keepScreenshot(*window, "popover");
    // The equalizer was switched on above without a band being touched, so the label names the
    // flat preset, now in Turkish.
    EXPECT_THAT(shownTexts(*window), Contains("10-Bant EQ (" + ravo::rowOf(EQPreset::flat).localizedName() + u')'));
    EXPECT_THAT(calls, ElementsAre("studio", "mini bar", "quit"));
}

} // namespace
} // namespace ravo
