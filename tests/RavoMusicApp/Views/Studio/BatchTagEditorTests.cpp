/*
 * Drives the batch tag editor through its page and checks each write in up to three places: the
 * audio file as external tools read it, the library's record of the track, and the refilled form.
 * Most cases write songs to disk, open the page so that the library scans them, then type, press
 * and compare. Files changed by another program after that scan differ from the library's record,
 * and several cases turn on which of the two wins. The first test needs no window: it checks the
 * summary of the target tracks by itself, on a list of 40'000.
 */
#include "RavoMusicApp/Views/Studio/TargetSummary.h"
#include "StudioTest.h"

#include "Platform/Base/ReplaceFile.h"
#include "support/tags/TaggedFiles.h"

#include <filesystem>

namespace ravo {
namespace {

class BatchTagEditor : public StudioTest {
protected:
    // Songs have to be on disk before this call, since opening is what brings them into the
    // library. A file changed afterwards keeps its old values in the form until a write or a
    // rescan reads it again.
    void openEditor() {
        open();
        goTo("Batch Tag Editor");
    }

    QString field(const QString& name) const { return typedText(view("tag." + name)); }

    /// The file's tags and streams as another program reads them, each as "name=value" with the name in lower case.
    static QStringList probe(const FilePath& file) {
        // The options print bare name=value lines, with format tags prefixed by TAG:, which is
        // then removed. An embedded cover counts as a stream of its own, so it shows up as
        // codec_name=png beside the audio codec.
        const QByteArray output = runTool("ffprobe",
            {"-v", "error", "-show_entries", "format_tags:stream=codec_name", "-of", "default=nw=1", file.text()});
        QStringList entries;
        // Names are lowered because their case differs between formats, while values keep theirs.
        // The value is everything after the first equals sign, so "ARTIST=a=b" becomes
        // "artist=a=b".
        for (const QString& line : splitLines(QString::fromUtf8(output).remove("TAG:")))
            entries << line.section('=', 0, 0).toLower() + '=' + line.section('=', 1);
        return entries;
    }
};

TEST(TargetSummary, AWholeLibrarySummedUpInSharesGivesWhatOneWalkWould) {
    const auto tracks = [](int count, const std::function<void(int, AudioTrack&)>& vary = {}) {
        TrackList list;
        for (int number = 0; number < count; ++number) {
            AudioTrack track{.id = makeUuid(),
                .url = FilePath(formatText("/m/{}.{}", number,
                    number % 3 == 0       ? "m4a"
                        : number % 3 == 1 ? "MP3"
                                          : "flac")),
                .artist = "Nina",
                .album = "Dawn",
                .albumArtist = "Nina",
                .genre = "Jazz",
                .year = number < 30'000 ? std::nullopt : std::optional<std::int64_t>(2001)};
            // The change comes after the common values are set and before the track is handed
            // over, so it can override a single field. The default is an empty function, and
            // calling that would throw.
            if (vary)
                vary(number, track);
            list.append(makeTrack(std::move(track)));
        }
        return list;
    };
    // Of the numbers 0 to 39'999, 13'334 are divisible by 3 and become m4a, which leaves 26'666
    // MP3 and FLAC files; the upper-case MP3 counts as well. The first 30'000 tracks have no year,
    // which doesn't stop 2001 from being the shared one but sets the flag beside it.
    const TargetSummary shared{"Nina", "Dawn", "Nina", "Jazz", 2001, true, 26'666};
    EXPECT_EQ(TargetSummary::of(tracks(40'000)), shared);
    EXPECT_EQ(TargetSummary::of({}), TargetSummary());
    // The one track is number 0, an m4a without a year. Nobody has a year to share, so the flag
    // stays false, and no file counts as directly writable.
    EXPECT_EQ(TargetSummary::of(tracks(1)), (TargetSummary{"Nina", "Dawn", "Nina", "Jazz", std::nullopt, false, 0}));

    // Each difference lies in another share than the first track.
    const auto differing = TargetSummary::of(tracks(40'000, [](int number, AudioTrack& track) {
        if (number == 20'000)
            track.artist = "nina";
        if (number == 39'999)
            track.year = 1999;
        if (number == 8'192)
            track.genre.clear();
    }));
    // A different case is enough to make artists differ, and an empty genre counts as a difference
    // although a missing year doesn't. With both 2001 and 1999 present there is no shared year, so
    // the flag is false even though 30'000 tracks still lack one.
    EXPECT_EQ(differing, (TargetSummary{"", "Dawn", "Nina", "", std::nullopt, false, 26'666}));
}

TEST_F(BatchTagEditor, AnEmptyLibraryShowsOnlyTheHint) {
    openEditor();
    EXPECT_FALSE(has("writeTags"));
    EXPECT_TRUE(pageTexts().last().startsWith("Select one or more tracks"));
}

TEST_F(BatchTagEditor, WritesThreeFormatsAndRenamesWithoutLosingPlaylistOrLyrics) {
    const FilePath mp3 = writeSong("Amber.mp3", {"artist=Nina", "album=Dawn", "genre=Jazz", "date=2001"});
    const FilePath flac = writeSong("Birch.flac", {"artist=nina", "album=Dawn", "genre=Folk"});
    const FilePath m4a = writeSong("Cedar.m4a", {"artist=Nina", "album=Dawn", "date=2001"});
    replaceFile(music("Birch.lrc"), "[00:00.00]Leaves");
    const QByteArray m4aBefore = readFile(m4a);
    openEditor();
    // The playlist is made while the file still has its first name, so finding Birch in it at the
    // end shows that the renaming was carried over.
    model().createPlaylist("Trees", {flac});

    press("selectAllLibrary");
    EXPECT_FALSE(has("tag.title"));
    // Nina and nina differ, so the artist is blank. Birch has no date, yet the year shows the 2001
    // that the other two share.
    EXPECT_THAT((QStringList{field("artist"), field("album"), field("year")}), ElementsAre("", "Dawn", "2001"));
    EXPECT_EQ(pageTexts().filter("2 support direct").size(), 1);

    replaceText(view("tag.artist"), "  Şebnem ");
    replaceText(view("tag.year"), " 1999 ");
    // A reader hears the start by the words before it, and only while auto-numbering is on.
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(&view("autoNumberStart"));
    EXPECT_EQ(start->text(QAccessible::Name), "Auto-Number Tracks starting at");
    EXPECT_TRUE(start->state().disabled);
    click(view("autoNumber"));
    // Numbering has to be switched on before the stepper responds. One step takes the start from 1
    // to 2, so Amber gets track 2 and Birch track 3 further down.
    click(findView(view("autoNumberStart"), "plus"));
    EXPECT_FALSE(start->state().disabled);
    EXPECT_EQ(start->text(QAccessible::Value), "2");
    ScriptedFileDialogs dialogs({writePicture(music("cover.png"), Qt::red)});
    press("coverArt");
    replaceFile(music("broken.png"), "no picture");
    // The second choice is a file that can't be read as a picture. It must leave the red cover
    // chosen before in place, which the pixel check and the png stream in both files confirm.
    dialogs.answer = {music("broken.png")};
    press("coverArt");
    EXPECT_EQ(screenshot(view("chosenCover")).pixelColor(60, 60), Qt::red);
    keepScreenshot(*window, "studio-tags-batch");
    press("writeTags");

    // The typed artist and year arrive without their outer spaces. The genre field was blank
    // because the tracks differ, and blank means untouched here: Amber keeps Jazz and Birch keeps
    // Folk.
    EXPECT_THAT(probe(mp3),
        IsSupersetOf({"title=Amber", "artist=Şebnem", "genre=Jazz", "date=1999", "track=2", "codec_name=png"}));
    EXPECT_THAT(probe(flac),
        IsSupersetOf({"title=Birch", "artist=Şebnem", "genre=Folk", "date=1999", "track=3", "codec_name=png"}));
    // The m4a isn't among the two directly writable files, so its bytes stay the same and the new
    // artist goes to the library alone.
    EXPECT_EQ(readFile(m4a), m4aBefore);
    EXPECT_EQ(player.track("Cedar")->artist, "Şebnem");
    EXPECT_EQ(field("artist"), "Şebnem");
    EXPECT_FALSE(has("chosenCover"));

    click(view("renameTemplate"));
    chooseMenuItem("01 - Title.ext");
    EXPECT_THAT(pageTexts(), Contains("→ 02 - Amber.mp3"));
    press("renameFiles");
    // Birch.lrc was written under the old name, so the lyrics that load at the end depend on the
    // link between song and lyrics surviving this rename.
    EXPECT_TRUE(fileExists(music("03 - Birch.flac")));
    goTo("Trees");
    doubleClick(rowOf("Birch"));
    player.awaitSound();
    EXPECT_TRUE(eventually([&] { return model().hasActiveLyrics(); }));
}

TEST_F(BatchTagEditor, WhatWasTypedGoesToTheTrackItWasTypedForWhicheverStartsPlaying) {
    const FilePath amber = writeSong("Amber.flac", {"artist=Nina"});
    const FilePath birch = writeSong("Birch.flac", {"artist=Omar", "date=2001"});
    openEditor();
    replaceText(view("tag.title"), "Meant for Amber");
    // Nothing is selected, and the title was typed before playback began. Neither the start of
    // playback nor the library change from the favorite may refill the form and lose it.
    model().playTrack(player.track("Amber"));
    model().toggleFavorite(player.track("Amber")->id);
    settle();
    EXPECT_EQ(field("title"), "Meant for Amber");

    // Birch is now the current track, but the form must stay with Amber. Otherwise the write below
    // would put Amber's title into Birch's file, which the byte comparison would catch.
    model().playNext(true);
    settle();
    ASSERT_EQ(model().currentTrack()->title, "Birch");
    EXPECT_EQ(field("title"), "Meant for Amber");
    EXPECT_THAT(pageTexts(), Contains("Preview: Amber.flac"));
    const QByteArray birchBefore = readFile(birch);
    replaceText(view("tag.album"), "Dusk");
    // The space inside makes this no year, unlike outer spaces, which are trimmed. Amber had no
    // date to begin with, and none may appear.
    replaceText(view("tag.year"), "19 99");
    press("writeTags");
    EXPECT_THAT(probe(amber), IsSupersetOf({"title=Meant for Amber", "artist=Nina", "album=Dusk"}));
    EXPECT_THAT(probe(amber).filter("date="), IsEmpty());
    EXPECT_EQ(readFile(birch), birchBefore);
    EXPECT_EQ(player.track("Meant for Amber")->album, "Dusk");
}

TEST_F(BatchTagEditor, WhatAnotherProgramWroteSinceTheScanOutlastsAWriteOfOtherFields) {
    const FilePath flac = writeSong("Amber.flac", {"artist=Nina", "album=Old Album", "date=2001"});
    const FilePath mp3 = writeSong("Birch.mp3", {"artist=Nina", "album=Old Album", "date=2001"});
    openEditor();
    // This has to follow the scan, so that the library and the form still hold Old Album while the
    // files already say otherwise.
    runTool("metaflac", {"--remove-tag=ALBUM", "--set-tag=ALBUM=Other Program Album", flac.text()});
    runMutagen("tag = id3.ID3(sys.argv[1])\ntag.add(id3.TALB(encoding=3, text=['Other Program Album']))\ntag.save()",
        {mp3.text()});

    press("selectAllLibrary");
    EXPECT_EQ(field("album"), "Old Album");
    // Genre is the one field that was typed. The album shown in the form is stale, and writing it
    // along would undo the other program's edit.
    replaceText(view("tag.genre"), "Jazz");
    press("writeTags");
    for (const FilePath& file : {flac, mp3})
        EXPECT_THAT(probe(file), IsSupersetOf({"album=Other Program Album", "genre=Jazz", "artist=Nina"}));
    EXPECT_EQ(player.track("Amber")->album, "Other Program Album");
    EXPECT_EQ(player.track("Birch")->album, "Other Program Album");
    EXPECT_EQ(field("album"), "Other Program Album");

    // One target fills the title too, and the year.
    model().selectedTrackIDs.set({player.track("Amber")->id});
    settle();
    // With a single target the form holds Amber and 2001 as well, both out of date after this
    // call. The write must take title and year from the file, and the library then learns them
    // from it.
    runTool("metaflac",
        {"--remove-tag=TITLE", "--set-tag=TITLE=Renamed Elsewhere", "--remove-tag=DATE", "--set-tag=DATE=1987",
            flac.text()});
    replaceText(view("tag.artist"), "Nina Simone");
    press("writeTags");
    EXPECT_THAT(probe(flac), IsSupersetOf({"title=Renamed Elsewhere", "date=1987", "artist=Nina Simone"}));
    EXPECT_EQ(player.track("Renamed Elsewhere")->year, 1987);
}

TEST_F(BatchTagEditor, AYearTheOthersShareFillsTheTracksThatHaveNoneThoughItWasNotTyped) {
    const FilePath amber = writeSong("Amber.flac", {"album=Dawn", "date=2001"});
    const FilePath birch = writeSong("Birch.mp3", {"album=Dawn"});
    const FilePath cedar = writeSong("Cedar.flac", {"album=Dawn", "date=2001"});
    writeSong("Dale.m4a", {"album=Dawn"});
    openEditor();
    runTool("metaflac", {"--remove-tag=DATE", "--set-tag=DATE=1987", cedar.text()});
    press("selectAllLibrary");
    // Amber and Cedar share 2001 in the library, while Birch and Dale have no year. The write
    // fills Birch's file and Dale's library record with it, though the field was never touched.
    EXPECT_EQ(field("year"), "2001");
    replaceText(view("tag.genre"), "Jazz");
    press("writeTags");
    for (const FilePath& file : {amber, birch})
        EXPECT_THAT(probe(file), IsSupersetOf({"date=2001", "genre=Jazz"}));
    EXPECT_EQ(player.track("Birch")->year, 2001);
    EXPECT_EQ(player.track("Dale")->year, 2001);
    // The year another program gave a file since the scan is its own, not one to fill.
    EXPECT_THAT(probe(cedar), IsSupersetOf({"date=1987", "genre=Jazz"}));
    EXPECT_EQ(player.track("Cedar")->year, 1987);
}

TEST_F(BatchTagEditor, AWriteThatFailsIsShownAsAnErrorInEitherLanguageAtEitherSize) {
    writeSong("Amber.flac");
    // Without write permission the MP3 can't be updated while the FLAC beside it can, so each
    // write gives one success and one failure.
    std::filesystem::permissions(writeSong("Birch.mp3").c_str(), std::filesystem::perms(0444));
    openEditor();
    press("selectAllLibrary");
    const std::pair<RavoLanguage, const char*> notices[] = {
        {RavoLanguage::en,
            "Updated tags on 1 track(s) (1 written to audio files, 0 catalog-only); 1 could not be "
            "written: “Birch.mp3”, see Settings & Logs."},
        {RavoLanguage::tr,
            "1 parça etiketlendi (1 ses dosyasına yazıldı, 0 kütüphanede); 1 dosyaya yazılamadı: "
            "“Birch.mp3”, bkz. Ayarlar & Loglar."},
    };
    for (const auto& [language, wording] : notices) {
        const QString notice = wording;
        for (const QSize size : {QSize(1240, 790), QSize(1020, 660)}) {
            // The language is set before the write because the notice is compared in that
            // language. The genre is typed anew in each of the four rounds so that there is
            // something to write.
            model().setLanguage(language);
            window->resize(size);
            replaceText(view("tag.genre"), "Jazz");
            press("writeTags");
            EXPECT_TRUE(model().toastIsError());
            EXPECT_TRUE(eventually([&] { return shownTexts(*window).contains(notice); })) << wording;
            keepScreenshot(
                *window, formatText("studio-tags-failed-{}-{}", ravoText("en", "tr", language), size.width()));
        }
    }
}

TEST_F(BatchTagEditor, TagsThatARescanFindsRefillTheForm) {
    const FilePath amber = writeSong("Amber.flac", {"artist=Nina"});
    openEditor();
    // The engine changes the file behind the editor's back. Moving its time an hour ahead sets it
    // clearly apart from the scanned one, even where both writes fall close together.
    AudioTagEditorEngine::writeMetadata({.title = "Amber", .artist = "Corrected Elsewhere"}, amber);
    std::filesystem::last_write_time(
        amber.c_str(), std::filesystem::last_write_time(amber.c_str()) + std::chrono::hours(1));
    model().rescanLibrary();
    settle();
    EXPECT_EQ(field("artist"), "Corrected Elsewhere");
    press("writeTags");
    EXPECT_THAT(probe(amber), Contains("artist=Corrected Elsewhere"));
}

TEST_F(BatchTagEditor, ExtractsTagsFromTheFileName) {
    writeSong("07 - Nina - Amber.mp3");
    openEditor();
    // The preview shows the name split at its dashes, with 07 read as the number 7. Pressing the
    // button then puts the title and artist into the form.
    EXPECT_THAT(pageTexts(), Contains("→ #7 · Nina · Amber"));
    press("extractTags");
    EXPECT_THAT((QStringList{field("title"), field("artist")}), ElementsAre("Amber", "Nina"));
}

} // namespace
} // namespace ravo
