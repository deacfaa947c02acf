/*
 * Runs the output device page against a sound server whose settings and outputs the tests change
 * themselves. An action on the page is checked on both sides: in the server or the model, and in
 * what the page then shows. The last test measures the texts in two languages and window sizes.
 */
#include "RavoMusicApp/Views/Playback/PlaybackTest.h"
#include "support/audio/SoundServer.h"

namespace ravo {
namespace {

using OutputDevices = PlaybackTest;

TEST_F(OutputDevices, MatchDACSetsTheServersRateAndThenHasNothingToOffer) {
    // Holds the server at 48 kHz while the song has 96 kHz, so that there is a difference to offer
    // a match for.
    setServerSetting("clock.force-rate", 48000);
    writeSong("HiRes.flac", {}, tone(5, {.sampleRate = 96000}));
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    // Nothing is playing yet, so there is no rate to match and no button.
    EXPECT_FALSE(has("matchRate"));
    play("HiRes");
    keepScreenshots("dac");

    click(findText(*window, "Match DAC to 96 kHz"));
    // The server's setting is read after things have settled, not right after the click.
    settle();

    EXPECT_EQ(serverSetting("clock.force-rate"), 96000);
    EXPECT_FALSE(has("matchRate"));
    EXPECT_THAT(
        shownTexts(view("matchState")), ElementsAre(ravo::rowOf(SignalPathMatchState::bitPerfectMatch).badgeLabel()));
}

TEST_F(OutputDevices, ANewDeviceIsListedOnRefreshAndCanBeMadeTheOutput) {
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    // Created while the page is open; the refresh must bring the list from one device to two.
    createOutput("phones", "node.description=Headphones");
    press("refreshDACs");
    ASSERT_THAT(findViews(*window, "device"), SizeIs(2));
    // Copied now, because the active device is about to change.
    const QString before = model().activeOutputDevice()->uid;

    press("useOutput");

    EXPECT_NE(model().activeOutputDevice()->uid, before);
    EXPECT_THAT(shownTexts(*findViews(*window, "stage").back()), Contains(model().activeOutputDevice()->name));
    keepScreenshots("devices");
}

TEST_F(OutputDevices, EveryRateOfADeviceAndEveryStageIsShownOrHeldInItsTooltipInEitherLanguageAndSize) {
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    ASSERT_THAT(model().activeOutputDevice()->supportedSampleRates, SizeIs(Ge(8)));
    for (const auto& [language, size] :
        {std::pair{RavoLanguage(RavoLanguage::en), QSize(1240, 790)}, {RavoLanguage::tr, QSize(1020, 660)}}) {
        window->resize(size);
        RavoLanguage::setCurrent(language);
        // Lets the new size and language reach the layout before any width is measured.
        processEvents();
        Element& rates = view("rates");
        ASSERT_TRUE(rates.spokenName().endsWith("384 kHz")) << rates.spokenName().toStdString();
        hover(rates);
        keepScreenshot(*window, "rates-" + language.rawValue());
        std::vector<Element*> lines{&rates};
        for (Element* stage : findViews(*window, "stage"))
            std::ranges::copy(stage->findChildren<Element*>(), std::back_inserter(lines));
        for (Element* line : lines) {
            const QString shown = line->spokenName();
            // A line passes if it has the width it asks for, or if its tooltip holds the whole
            // text that was cut short.
            EXPECT_TRUE(line->width() >= line->idealSize().width() || line->toolTip().contains(shown))
                << shown.toStdString() << " in " << line->width() << " of " << line->idealSize().width();
        }
    }
}

} // namespace
} // namespace ravo
