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

TEST_F(OutputDevices, EveryRateOfADeviceIsShownOrHeldInItsTooltipInEitherLanguageAndSize) {
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    ASSERT_THAT(model().activeOutputDevice()->supportedSampleRates, SizeIs(Ge(8)));
    for (const auto& [language, size] :
        {std::pair{RavoLanguage(RavoLanguage::en), QSize(1240, 790)}, {RavoLanguage::tr, QSize(1020, 660)}}) {
        window->resize(size);
        RavoLanguage::setCurrent(language);
        processEvents();
        Element& rates = view("rates");
        hover(rates);
        keepScreenshot(*window, "rates-" + language.rawValue());
        const QString shown = rates.spokenName();
        ASSERT_TRUE(shown.endsWith("384 kHz")) << shown.toStdString();
        EXPECT_TRUE(rates.width() >= rates.idealSize().width() || rates.toolTip().contains(shown))
            << shown.toStdString() << " in " << rates.width() << " of " << rates.idealSize().width();
    }
}

} // namespace
} // namespace ravo
