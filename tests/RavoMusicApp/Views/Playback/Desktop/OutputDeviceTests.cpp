#include "RavoMusicApp/Views/Playback/PlaybackTest.h"
#include "support/audio/SoundServer.h"

namespace ravo {
namespace {

using OutputDevices = PlaybackTest;

TEST_F(OutputDevices, MatchDACSetsTheServersRateAndThenHasNothingToOffer) {
    setServerSetting("clock.force-rate", 48000);
    writeSong("HiRes.flac", {}, tone(5, {.sampleRate = 96000}));
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    EXPECT_FALSE(has("matchRate"));
    play("HiRes");
    keepScreenshots("dac");

    click(findText(*window, "Match DAC to 96 kHz"));
    settle();

    EXPECT_EQ(serverSetting("clock.force-rate"), 96000);
    EXPECT_FALSE(has("matchRate"));
    EXPECT_THAT(
        shownTexts(view("matchState")), ElementsAre(ravo::rowOf(SignalPathMatchState::bitPerfectMatch).badgeLabel()));
}

TEST_F(OutputDevices, ANewDeviceIsListedOnRefreshAndCanBeMadeTheOutput) {
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    createOutput("phones", "node.description=Headphones");
    press("refreshDACs");
    ASSERT_THAT(findViews(*window, "device"), SizeIs(2));
    const QString before = model().activeOutputDevice()->uid;

    press("useOutput");

    EXPECT_NE(model().activeOutputDevice()->uid, before);
    EXPECT_THAT(shownTexts(*findViews(*window, "stage").back()), Contains(model().activeOutputDevice()->name));
    keepScreenshots("devices");
}

} // namespace
} // namespace ravo
