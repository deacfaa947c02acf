/*
 * Exercises the studio window's library pages with clicks, keys, wheel turns and searches, as a
 * listener would. Songs are written to a music folder, the window opens on them, and the results
 * are read back from the shown texts, the list cells, the model's queue and selection, or the
 * files on disk. Several cases compare screenshots, and some go through both languages and window
 * sizes. A step often relies on the state that the one before it left, such as the selection, the
 * scroll offset or the page.
 */
#include "StudioTest.h"
#include "support/running/LargeLibrary.h"

#include <QApplication>

namespace ravo {
namespace {

class LibraryPages : public StudioTest {
protected:
    // The track numbers run against the titles: Birch is 1 and Amber is 2. Lists and queues that
    // show Birch before Amber therefore follow the album's order, not the alphabet. Songs must be
    // written before the window opens, so that the scan finds them.
    void openWithSongs() {
        writeSong("Amber.flac", {"artist=Nina", "album=Dawn", "track=2", "date=2001"});
        writeSong("Birch.flac", {"artist=Nina", "album=Dawn", "track=1", "date=2001"});
        writeSong("Cedar.mp3", {"artist=Omar", "album=Dusk"});
        open();
    }

    void chooseForRow(const Spot& row, const QString& item) {
        rightClick(row);
        chooseMenuItem(item);
    }
};

TEST_F(LibraryPages, AnEmptyLibraryMakesAndPlaysTheDemoTrack) {
    open();
    EXPECT_THAT(pageTexts(), Contains("0 tracks"));
    EXPECT_FALSE(has("playAll"));
    keepScreenshot(*window, "studio-welcome");

    press("generateSample");
    player.awaitSound();
    EXPECT_FALSE(has("welcome"));
    EXPECT_THAT(pageTexts(), IsSupersetOf({"1 tracks", "1 Hi-Res"}));
    EXPECT_TRUE(eventually([&] { return shownTexts(*window).contains(model().toastMessage().value()); }));
    // This picture is the baseline for the wait below, so it has to be taken before any sound is
    // pulled.
    const QImage flat = screenshot(view("spectrum"));
    player.sink->pullSeconds(1);
    // The analyser takes one block for each frame's worth of the clock, so keep both going.
    EXPECT_TRUE(eventually([&] {
        player.clock.advance(Seconds(0.05));
        player.sink->pull(2048);
        return screenshot(view("spectrum")) != flat;
    }));
    EXPECT_GT(peakOf(player.sink->takeRecording()), 0.01);
    press("showLyrics");
    ASSERT_TRUE(model().hasActiveLyrics());
    EXPECT_THAT(pageTexts(), Contains(model().lyricsState.activeLyrics()->lines.front().text));
}

TEST_F(LibraryPages, TheWelcomePanelWaitsForTheStoredLibrary) {
    // The window is built by hand here instead of through open(), so that it can be inspected
    // before the stored library has arrived. The panel must not flash up at that moment; it
    // appears once the library turns out to be empty.
    player.launch();
    window = std::make_unique<Surface>(mainMusicStudioView(model(), [] { return Menu(); }));
    EXPECT_EQ(window->findChild<QWidget*>("welcome"), nullptr);
    window->resize(1020, 660);
    showWindow(*window);
    EXPECT_TRUE(eventually([&] { return has("welcome"); }));
}

TEST_F(LibraryPages, ADoubleClickPlaysWhatTheSearchFound) {
    openWithSongs();
    search("nina");
    ASSERT_THAT(displayed(), ElementsAre("Birch", "Amber"));

    doubleClick(rowOf("Amber"));
    player.awaitSound();
    EXPECT_EQ(model().currentTrack()->title, "Amber");
    // The queue takes the rows that the search left, in their order, and starts at the clicked
    // one. Cedar is not in it.
    EXPECT_THAT(queue(), ElementsAre("Birch", "Amber"));

    press("clearSearch");
    EXPECT_EQ(typedText(view("search")), "");
    EXPECT_EQ(cells("tracks").count(), 3);
    EXPECT_FALSE(has("clearSearch"));
}

TEST_F(LibraryPages, ASearchStartsAtItsTopAndAnEditedListStaysWhereItWas) {
    storeLargeLibrary(500);
    open();
    turnWheel(cells("tracks"), -20);
    const int scrolled = cells("tracks").offset();
    ASSERT_GT(scrolled, 1000);
    // A row in sight: the list's pitch is its rows' 48 points and the 2 between them.
    const int row = scrolled / 50 + 2;
    click(cellSpot(cells("tracks"), row, "favorite"));
    doubleClick(cellSpot(cells("tracks"), row + 1));
    settle();
    // The double click queued the whole list and the heart changed one of its tracks. Neither
    // change may move the view.
    EXPECT_EQ(model().playQueue().size(), 500);
    EXPECT_EQ(cells("tracks").offset(), scrolled);

    // It stays the same list, which a screen reader may hold.
    const QPointer<CellView> list = &cells("tracks");
    search("numbered 4");
    EXPECT_EQ(cells("tracks").count(), 110);
    EXPECT_EQ(cells("tracks").offset(), 0);
    // The list is scrolled down again before each change, since an offset of 0 would prove nothing
    // if it had been there already.
    turnWheel(cells("tracks"), -20);
    search("numbered 2");
    EXPECT_EQ(cells("tracks").offset(), 0);
    turnWheel(cells("tracks"), -20);
    goTo("Play Queue");
    EXPECT_EQ(cells("tracks").offset(), 0);
    EXPECT_EQ(list, &cells("tracks"));
}

TEST_F(LibraryPages, TheSidebarShowsOnlyTheChosenRowWhereverThePointerIsAndAfterAScroll) {
    open();
    for (const auto& [language, size] :
        {std::pair(RavoLanguage::en, QSize(1240, 790)), std::pair(RavoLanguage::tr, QSize(1020, 660)),
            std::pair(RavoLanguage::tr, QSize(1240, 790)), std::pair(RavoLanguage::en, QSize(1020, 660))}) {
        model().setLanguage(language);
        window->resize(size);
        settle();
        const QString name = formatText("studio-sidebar-{}-{}", ravoText("en", "tr", language), size.width());
        SCOPED_TRACE(name.toStdString());
        Element& sidebar = view("sidebar");
        const auto withPointerAway = [&] {
            // Resting the pointer on the workspace gives a picture without any hover in the
            // sidebar, to compare the others with.
            hover(view("workspace"));
            return screenshot(sidebar);
        };
        const QImage still = withPointerAway();
        Element& albums = findText(sidebar, ravoText("Albums", "Albümler", language));
        hover(albums);
        EXPECT_TRUE(screenshot(sidebar) == still);
        keepScreenshot(*window, name + "-pointer");
        hover(view("newPlaylist"));
        EXPECT_TRUE(screenshot(sidebar) == still);

        turnWheel(albums, -3);
        const QImage scrolled = screenshot(sidebar);
        keepScreenshot(*window, name + "-scrolled");
        EXPECT_TRUE(withPointerAway() == scrolled);
        // At the lower height the sidebar must have something to scroll. At 790 it may fit, in
        // which case both pictures are rightly the same, so nothing is claimed there.
        if (size.height() == 660) {
            EXPECT_FALSE(scrolled == still);
        }
        // Turns the sidebar back to its top, as the next round takes its first picture there.
        turnWheel(sidebar, 3);
    }
}

TEST_F(LibraryPages, ClicksSelectAndTheHeartMarksAFavorite) {
    openWithSongs();
    click(rowOf("Amber"));
    click(rowOf("Cedar"), Qt::ControlModifier);
    EXPECT_THAT(pageTexts(), Contains("2 selected"));
    // No playlist has been made yet, so there is nothing to add the selection to and the button is
    // absent.
    EXPECT_FALSE(has("addToPlaylist"));
    // The second click with Control takes Amber out of the selection again, and the click on
    // Birch's heart must not select Birch. That leaves Cedar alone.
    click(rowOf("Amber"), Qt::ControlModifier);
    click(rowOf("Birch", "favorite"));
    EXPECT_THAT(titlesOf(model().selectedTracks()), ElementsAre("Cedar"));

    // Amber isn't selected at this point, while Cedar is. The menu acts on the row under the
    // pointer, so the editor opens with Amber.
    chooseForRow(rowOf("Amber"), "Edit Tags…");
    EXPECT_EQ(typedText(view("tag.title")), "Amber");
    // The page that took the list's place has the focus, on its first field, as a dialog would.
    EXPECT_TRUE(eventually([&] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == &view("tag.title") || view("tag.title").isAncestorOf(focus));
    }));

    goTo("Favorites");
    EXPECT_THAT(displayed(), ElementsAre("Birch"));
    // The selection outlives the change of page, so it is cleared before the page's own tracks are
    // played.
    press("clearSelection");
    press("playAll");
    EXPECT_THAT(queue(), ElementsAre("Birch"));
}

TEST_F(LibraryPages, RemovesTheClickedEntryOfAFilteredQueue) {
    openWithSongs();
    press("playAll");
    // Play Next puts Cedar right behind the current Birch, and Add to Queue puts a second Birch at
    // the end, so one track stands in the queue twice.
    chooseForRow(rowOf("Cedar"), "Play Next");
    chooseForRow(rowOf("Birch"), "Add to Queue");
    rightClick(rowOf("Birch"));
    EXPECT_EQ(menuTitles().last(), "Show in File Manager");
    // Closes the menu without a choice, so that the queue read next is unchanged.
    pressKey(Qt::Key_Escape);
    QStringList expected = queue();
    ASSERT_THAT(expected.first(2), ElementsAre("Birch", "Cedar"));

    goTo("Play Queue");
    search("birch");
    ASSERT_THAT(displayed(), ElementsAre("Birch", "Birch"));
    // Row 1 of the filtered list is the last entry of the queue. Taking 1 as a place in the whole
    // queue would remove Cedar, and going by the track's id could remove the first Birch.
    chooseForRow(cellSpot(cells("tracks"), 1), "Remove from Queue");
    expected.removeLast();
    EXPECT_EQ(queue(), expected);
}

TEST_F(LibraryPages, ANewPlaylistTakesTheSelection) {
    openWithSongs();
    click(view("newPlaylist"));
    typeText("Dropped");
    keepScreenshot(*window, "studio-new-playlist");
    // Escape must drop the half-made playlist together with the name typed so far.
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(shownTexts(view("sidebar")), Contains("No custom playlists yet"));

    // In Qt an ampersand can mark a shortcut letter and tags can be read as rich text. The name
    // has to come through the menu, the sidebar and the page's title exactly as typed.
    createPlaylist("R&B <b>mix</b>");
    click(rowOf("Cedar"));
    click(view("addToPlaylist"));
    chooseMenuItem("R&B <b>mix</b>");
    goTo("R&B <b>mix</b>");
    EXPECT_THAT(displayed(), ElementsAre("Cedar"));
    EXPECT_EQ(pageTexts().first(), "R&B <b>mix</b>");
    EXPECT_THAT(shownTexts(view("sidebar")), Not(Contains("No custom playlists yet")));
}

TEST_F(LibraryPages, AnAlbumOpensPlaysAndClosesOnLeaving) {
    openWithSongs();
    goTo("Albums");
    EXPECT_THAT(pageTexts(), Contains("2 albums"));
    click(cellSpot(cells("albums"), 0));
    EXPECT_THAT(pageTexts(), IsSupersetOf({"Dawn", "Nina · 2001"}));

    doubleClick(cellSpot(cells("albumTracks"), 1));
    EXPECT_EQ(model().currentTrack()->title, "Amber");
    EXPECT_THAT(queue(), ElementsAre("Birch", "Amber"));
    keepScreenshot(*window, "studio-album");
    // The button starts the album from its first track, Birch, although Amber from the same album
    // is playing.
    press("playAlbum");
    EXPECT_EQ(model().currentTrack()->title, "Birch");

    // Going to the page that is already open keeps the album open, so the button for going back is
    // still there. Leaving for another page and returning, as done further down, closes it.
    goTo("Albums");
    press("backToAlbums");
    click(cellSpot(cells("albums"), 1));
    goTo("Artists");
    goTo("Albums");
    EXPECT_TRUE(has("albums"));
}

TEST_F(LibraryPages, TheArtistsPageFallsBackToTheFirstArtist) {
    openWithSongs();
    goTo("Artists");
    EXPECT_THAT(pageTexts(), IsSupersetOf({"Nina", "1 album(s) · 2 track(s)"}));
    click(cellSpot(cells("artists"), 1));
    // A screen reader hears which artist is chosen, as the painting shows it.
    QAccessibleInterface* artists = QAccessible::queryAccessibleInterface(&cells("artists"));
    EXPECT_TRUE(artists->child(1)->state().selected);
    EXPECT_FALSE(artists->child(0)->state().selected);
    press("playArtist");
    EXPECT_THAT(queue(), ElementsAre("Cedar"));

    // Leaving the page drops the choice of Omar. The second row clicked here exists because Nina,
    // who has two tracks, is shown again.
    goTo("Albums");
    goTo("Artists");
    doubleClick(cellSpot(cells("artistTracks"), 1));
    EXPECT_THAT(queue(), UnorderedElementsAre("Amber", "Birch"));

    click(cellSpot(cells("artists"), 1));
    // Cedar is Omar's single song, so the scan removes the chosen artist from the list. The page
    // must turn to the first artist instead of staying on one that is gone.
    removeFile(music("Cedar.mp3"));
    press("scan");
    EXPECT_EQ(pageTexts().first(), "Nina");
}

TEST_F(LibraryPages, TheHeaderOpensFilesTheMiniBarAndTheMenu) {
    open();
    const TemporaryFolder elsewhere;
    // Answers the file request in place of a dialog. The function holds a reference to the folder,
    // which must therefore outlive the press.
    player.choose = [&](const FileRequest&) {
        return std::vector{TestSound::noise(8000).write(elsewhere / "Far.wav")};
    };
    press("open");
    EXPECT_THAT(displayed(), ElementsAre("Far"));

    MockFunction<void()> toggleMiniBar;
    // The expectation is for exactly one call, and it has to be set before the button is pressed.
    // The model is given a function that refers to the mock, so it must not be called once the
    // mock is gone.
    EXPECT_CALL(toggleMiniBar, Call);
    model().onToggleMiniBarRequested = toggleMiniBar.AsStdFunction();
    press("miniBar");
    click(view("mainMenu"));
    EXPECT_THAT(menuTitles(), ElementsAre("Quit"));
}

TEST_F(LibraryPages, ADuplicateLandsInTheTrash) {
    const FilePath best = writeSong("Song.flac", {"artist=Nina"});
    const FilePath copy = writeSong("Song.mp3", {"artist=Nina"});
    open();
    goTo("Duplicate Finder");
    keepScreenshot(*window, "studio-duplicates-introduction");
    press("scanLibraryNow");
    EXPECT_THAT(pageTexts(), IsSupersetOf({"FUZZY MATCH", "KEEP BEST"}));

    // The second click of the pair must do no harm: the FLAC stays, the MP3 is moved once, and no
    // error is shown.
    doubleClick(view("keepBest"));
    settle();
    EXPECT_TRUE(fileExists(best));
    EXPECT_FALSE(fileExists(copy));
    EXPECT_TRUE(fileExists(FilePath(qgetenv("HOME")) / ".local/share/Trash/files/Song.mp3"));
    EXPECT_FALSE(model().toastIsError());
    EXPECT_THAT(pageTexts(), IsSupersetOf({"0 B", "Zero Duplicates Found"}));
}

TEST_F(LibraryPages, EveryPageFollowsTheLanguageAtBothWindowSizes) {
    const QString longName = "Çok Uzun Bir Başlık — Концерт для фортепиано с оркестром № 2 до минор, 東京の夜";
    // This FLAC and the MP3 after it share title and artist, which gives the duplicate finder a
    // group to show. Its higher sample rate and 24 bits give the Hi-Res page an entry with the
    // long name.
    writeSong(FilePath(longName + ".flac"), {"artist=" + longName, "album=" + longName},
        TestSound::noise(9600, {96000, 2}, 24));
    writeSong(FilePath(longName + ".mp3"), {"artist=" + longName, "album=" + longName});
    openWithSongs();
    model().applyBatchTagPatch({.artworkData = readFile(writePicture(music("cover.png"), Qt::darkRed))},
        {player.track("Amber")->id, player.track("Birch")->id});
    settle();
    createPlaylist(longName);
    // The scan runs before the pages are visited, so the duplicate finder shows its result and not
    // its introduction.
    model().scanForDuplicates();
    doubleClick(rowOf(longName));
    player.clock.advance(Seconds(5));

    using enum MusicSidebarDestination::Page;
    const std::vector<std::pair<MusicSidebarDestination, LocalizedText>> pages{
        {allTracks, {"All Tracks", "Tüm Parçalar"}},
        {albums, {"Albums", "Albümler"}},
        {artists, {"Play Artist", "Sanatçıyı Oynat"}},
        {hiResLossless, {"Hi-Res Lossless", "Hi-Res Kayıpsız"}},
        {favorites, {"Add Music Folder", "Müzik Klasörü Ekle"}},
        {MusicSidebarDestination::queue, {"Up Next Queue", "Çalma Kuyruğu"}},
        {SmartPlaylistKind::mostPlayed, {"Most Played", "En Çok Dinlenenler"}},
        {Uuid(), {"Playlist", "Playlist"}},
        {lyrics, {"Edit .lrc", ".lrc Düzenle"}},
        {dacAndEQ, {"Refresh DACs", "DAC'ları Yenile"}},
        {settings, {"Add Folder", "Klasör Ekle"}},
        {batchTagEditor, {"Write Tags to 1 Track(s)", "1 Parçaya Etiket Yaz"}},
        {duplicateFinder, {"Keep Best Quality", "En Kaliteliyi Koru"}},
    };
    for (const auto& [destination, mark] : pages) {
        model().setSelectedDestination(destination);
        for (const auto& [language, size] :
            {std::pair(RavoLanguage::en, QSize(1240, 790)), std::pair(RavoLanguage::tr, QSize(1020, 660))}) {
            model().setLanguage(language);
            window->resize(size);
            settle();
            // The long names must not force the window wider or higher than it was asked to be.
            EXPECT_EQ(window->size(), size);
            EXPECT_THAT(pageTexts(), Contains(mark(language)));
            EXPECT_THAT(shownTexts(view("sidebar")), Contains(ravoText("LIBRARY", "KÜTÜPHANE", language)));
            // The width in the name also tells the language: 1240 is English and 1020 is Turkish.
            keepScreenshot(*window, formatText("studio-{}-{}", static_cast<int>(destination.page), size.width()));
        }
    }
}

} // namespace
} // namespace ravo
