/*
 * Drives the equalizer and the settings page of the whole studio and checks what follows from
 * them: the loudness of the sound, the stored configuration, the keyboard focus and the names that
 * a screen reader hears. Folder and file requests are answered by setting player.choose before the
 * button is pressed. Results are read from the model as well as from the page, and one test starts
 * the player anew to see what was really stored.
 */
#include "RavoMusicApp/Views/Playback/PlaybackTest.h"

#include <QApplication>

namespace ravo {
namespace {

using Equalizer = PlaybackTest;
using Settings = PlaybackTest;

TEST_F(Equalizer, DraggingABandChangesTheSoundAndResetFlatRestoresIt) {
    writeSong("Tone.flac", {}, tone(10));
    open();
    showPage(MusicSidebarDestination::dacAndEQ);
    EXPECT_THAT(pageTexts(), IsSupersetOf({"Idle", "Direct Bypass (Bit-Clean)", "No audio output devices detected."}));
    play("Tone");
    // The peak before any change, against which the boost and the reset are measured.
    const float plain = heardPeak();

    Element& band = view("gain1K");
    turnWheel(band, -1);
    EXPECT_FALSE(model().config().eqConfig.isEnabled) << "scrolling the page must not change the sound";
    // Dragging to the top edge gives the highest gain, +12 dB, and also switches the equalizer on.
    drag(band, band.rect().center(), {band.width() / 2, 0});
    EXPECT_THAT(pageTexts(), IsSupersetOf({"+12.0", "10-Band EQ (Custom)"}));
    // The tone is a 1000 Hz sine, right on this band. 12 dB is a factor of about 4, so its
    // amplitude of 0.1 rises to about 0.4, still below full scale.
    EXPECT_NEAR(20 * std::log10(heardPeak() / plain), 12, 0.2);

    view("gainPRE").setFocus();
    // End goes to the highest value, 12, and Down takes one step of 0.5 off it, which gives 11.5.
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(model().config().eqConfig.preampDB, 11.5F);
    press("bassBoost");
    press("resetFlat");
    // Ten bands and the preamp make eleven zeros.
    EXPECT_EQ(pageTexts().count("+0.0"), 11);
    EXPECT_NEAR(heardPeak(), plain, 0.001);
}

TEST_F(Equalizer, BandsMissingFromTheStoredSettingsShowAsFlat) {
    open();
    // One gain is stored instead of ten. The other nine bands and the preamp make the ten zeros
    // expected below.
    model().updateConfig([](MusicAppConfig& config) { config.eqConfig.bandsDB = {-0.5F}; });
    showPage(MusicSidebarDestination::dacAndEQ);
    EXPECT_THAT(pageTexts(), AllOf(Contains("-0.5"), Contains("+0.0").Times(10)));
    // A screen reader hears the gain as the page shows it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&view("gain32"))->text(QAccessible::Value), "-0.5 dB");
}

TEST_F(Settings, SwitchesAndFoldersSurviveARestart) {
    const TemporaryFolder elsewhere;
    tone(1).write(elsewhere / "Far.flac");
    open();
    showPage(MusicSidebarDestination::settings);
    player.choose = [&](const FileRequest&) { return std::vector{elsewhere.path()}; };
    press("addWatchedFolder");
    // The same folder is offered twice but listed once: the list had one folder at the start and
    // now has two.
    press("addWatchedFolder");
    EXPECT_THAT(findViews(*window, "watchedFolder"), SizeIs(2));
    EXPECT_THAT(model().tracks(), SizeIs(1));
    keepScreenshots("settings");
    // A reader going through the buttons hears which folder each one removes.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(findViews(*window, "removeFolder").back())->text(QAccessible::Name),
        "Remove " + elsewhere.path().text());

    // Turns each switch away from its default and removes the folder that was there at the start,
    // so a setting that was not stored would show up as its default.
    for (const char* id :
        {"removeFolder", "gaplessEnabled", "showMiniBarOnMinimize", "startInMenuBarOnly", "hideDockIcon", "dotMatrix"})
        press(id);
    // The window shows the model, so it goes first; the model is then told to end before a new
    // start reads the settings.
    window.reset();
    model().prepareForTermination();

    // Begins with the defaults and lists just the differences. Comparing the whole configuration
    // also catches a change in a setting that the test did not touch.
    MusicAppConfig expected;
    expected.watchedFolders = {elsewhere.path()};
    expected.gaplessEnabled = expected.showMiniBarOnMinimize = false;
    expected.startInMenuBarOnly = expected.hideDockIcon = true;
    expected.visualizerStyle = SpectrumVisualizerStyle::dotMatrix;
    EXPECT_EQ(player.start().config(), expected);
}

// A folder removed from the keyboard leaves the focus on the list of folders, named for a reader, and Tab goes on
// from there: as the last one went, the list hid and took the focus with it to the top of the window.
TEST_F(Settings, RemovingAFolderFromTheKeyboardLeavesTheFocusOnTheListOfFolders) {
    const TemporaryFolder elsewhere;
    open();
    showPage(MusicSidebarDestination::settings);
    player.choose = [&](const FileRequest&) { return std::vector{elsewhere.path()}; };
    press("addWatchedFolder");
    ASSERT_THAT(findViews(*window, "removeFolder"), SizeIs(2));
    // Two rounds: after the first removal one folder is left and Tab reaches it; after the second
    // none is left and Tab reaches the text that says so.
    for (const char* after : {"watchedFolder", "noWatchedFolders"}) {
        findViews(*window, "removeFolder").front()->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Space);
        // The list must have been rebuilt without the removed button before the focus is asked
        // for.
        settle();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && focus->isVisible()) << after;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name), "Watched Music Folders")
            << after;
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), after);
    }
    EXPECT_THAT(model().config().watchedFolders, IsEmpty());
    keepScreenshots("settings-no-folders");
}

// With no folder watched, Tab stops at the list's empty text, where a reader hears so, and then goes on: it went from
// Rescan Now to the first switch, and a reader going through the page never heard of the folders.
TEST_F(Settings, TabStopsWhereTheListOfFoldersSaysThatNoneIsWatched) {
    open();
    // Cleared before the page is shown, so the page is built with an empty list.
    model().updateConfig([](MusicAppConfig& config) { config.watchedFolders.clear(); });
    showPage(MusicSidebarDestination::settings);
    view("rescanNow").setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name), "No watched folders configured.");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "gaplessEnabled");
}

TEST_F(Settings, AnExportedLibraryImportsAsAPlaylist) {
    // Written before the studio opens, so both are in the library. One name has Turkish letters,
    // which must survive the way through the playlist file.
    const QList<FilePath> songs{writeSong("Ağıt.flac"), writeSong("Blues.mp3")};
    const TemporaryFolder folder;
    open();
    showPage(MusicSidebarDestination::settings);
    // The same path answers both requests: the export writes the file and the import then reads
    // it.
    player.choose = [&](const FileRequest&) { return std::vector{folder / "Mix.m3u8"}; };

    press("exportLibrary");
    press("importPlaylist");

    ASSERT_THAT(model().playlists(), SizeIs(1));
    EXPECT_THAT(model().playlists().first().trackPaths, UnorderedElementsAreArray(songs));
}

TEST_F(Settings, TurkishRelabelsThePageAndTheBarAtOnce) {
    open();
    showPage(MusicSidebarDestination::settings);
    press("languagePicker");
    chooseMenuItem(RavoLanguage(RavoLanguage::tr).displayName());
    // Includes a text from the transport bar, which must change along with the page, without
    // either being opened again.
    EXPECT_THAT(shownTexts(*window), IsSupersetOf({"İzlenen Müzik Klasörleri", "Sürüm Bilgileri", "Oynatılmıyor"}));
    const TemporaryFolder elsewhere;
    player.choose = [&](const FileRequest&) { return std::vector{elsewhere.path()}; };
    // A row added after the switch must get its spoken name in Turkish too.
    press("addWatchedFolder");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(findViews(*window, "removeFolder").back())->text(QAccessible::Name),
        "Kaldır: " + elsewhere.path().text());

    window->resize(1020, 660);
    processEvents();
    hover(view("clearLog"));
    keepScreenshot(*window, "settings-log");

    press("versionBadge");
    EXPECT_THAT(shownTexts(*window), Contains("RavoMusic · Sürüm & Loglar"));
    keepScreenshots("version-sheet");
}

} // namespace
} // namespace ravo
