// The running player on tags and lyrics that other programs wrote, driven as a screen reader drives it.

#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"
#include "support/tags/TaggedFiles.h"

namespace ravo {
namespace {

FilePath music(const QString& name) {
    return MusicAppConfig::defaultMusicFolderPath() / name;
}

bool isInSight(const QString& name) {
    return !ScreenReader::describe(name).isEmpty();
}

TEST(OtherProgramsFiles, AnID3v1TagIsShownAndAnEditCarriesItIntoTheTagThatEveryReaderReads) {
    // Each field at its full 30 bytes but the comment, which leaves two of its bytes to the track number.
    const QString title = "A title of thirty characters..";
    const QString artist = "An artist of thirty characters";
    const QString album = "Album of exactly thirty bytes.";
    const QString comment = "A comment of 28 characters..";
    const FilePath song = encodeTone(music("Song.mp3"), "-id3v2_version 0");
    runTool("id3v2",
        {"-1", "-t", title, "-a", artist, "-A", album, "-y", "1987", "-c", comment, "-T", "7", "-g", "80",
            song.text()});
    const QByteArray audioAndOldTag = readFile(song);
    RunningPlayer player;
    player.awaitLibrary();
    EXPECT_TRUE(eventually([&] {
        return ScreenReader::rows("Tracks").filter(", " + title + ", " + artist + ", " + album + ", ").size() == 1;
    })) << ScreenReader::rows("Tracks").join(u'\n').toStdString();

    ScreenReader::pressButton("Batch Tag Editor");
    ScreenReader::pressButton("Select All Library");
    ASSERT_TRUE(eventually([] { return isInSight("Write Tags to 1 Track(s)"); }));
    ScreenReader::setText("Genre (TCON / GENRE)", "Jazz");
    ScreenReader::pressButton("Write Tags to 1 Track(s)");

    const QStringList shown{"album=" + album, "artist=" + artist, "comment=" + comment, "date=1987", "genre=Jazz",
        "title=" + title, "track=7"};
    EXPECT_TRUE(eventually([&] { return ffprobeTags(song) == shown; })) << ffprobeTags(song).join(u'\n').toStdString();
    EXPECT_TRUE(readFile(song).endsWith(audioAndOldTag));
    EXPECT_TRUE(eventually([&] {
        const TrackList tracks = MusicLibraryStore().loadLibrary().tracks;
        return tracks.size() == 1 && tracks[0]->genre == "Jazz" && tracks[0]->title == title
            && tracks[0]->album == album && tracks[0]->year == 1987 && tracks[0]->trackNumber == 7;
    }));
}

TEST(OtherProgramsFiles, LyricsInUtf16AreShownAndSavedInTheirOwnFormAndOnesThatAreNotTextAreNamed) {
    const TestSound sound = TestSound::sine(440, 0.1, 8000 * 120, {8000, 1});
    writeSong("Song.flac", {}, sound);
    // Windows line ends with some lines added by another program.
    const QByteArray lines = "[ti:Song]\r\n[00:01.00]Şarkı\n[00:02.00]two\r\n[00:03.00]three\n";
    const FilePath sidecar = music("Song.LRC");
    replaceFile(sidecar, markedUtf16(lines, "LE"));
    // Latin-1, and UTF-16 without its mark, which also reads as UTF-8, with a NUL after each letter.
    const struct {
        QString song;
        QByteArray lyrics;
    } notText[] = {{"Other", "[00:01.00]caf\xE9\r\n"}, {"Plain", utf16("[00:01.00]plain\r\n", "LE")}};
    ASSERT_FALSE(notText[1].lyrics.startsWith("\xFF\xFE"));
    for (const auto& [song, lyrics] : notText) {
        writeSong(FilePath(song + ".flac"), {}, sound);
        replaceFile(music(song + ".lrc"), lyrics);
    }
    RunningPlayer player;
    player.awaitLibrary();

    ScreenReader::pressRow("Tracks", "Song");
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing Song"));
    ScreenReader::pressButton("Synced Lyrics (.lrc)");
    EXPECT_TRUE(eventually([] { return isInSight("00:01.00 Şarkı") && isInSight("00:03.00 three"); }));
    ScreenReader::pressButton("Edit .lrc");
    ScreenReader::setText("Synced Lyrics (.lrc)", "[ti:Song]\n[00:01.00]Şarkı\n[00:02.00]zwei\n[00:03.00]three\n");
    ScreenReader::pressButton("Save .lrc Sidecar");

    const QByteArray saved = markedUtf16("[ti:Song]\r\n[00:01.00]Şarkı\n[00:02.00]zwei\r\n[00:03.00]three\n", "LE");
    EXPECT_TRUE(eventually([&] { return readFile(sidecar) == saved; }));
    EXPECT_TRUE(eventually([] { return isInSight("00:02.00 zwei"); }));
    EXPECT_THAT(listDirectory(sidecar.parent()), testing::Not(testing::Contains(music("Song.lrc"))));

    for (const auto& [song, lyrics] : notText) {
        const FilePath file = music(song + ".lrc");
        ScreenReader::pressButton("All Tracks");
        ScreenReader::pressRow("Tracks", song);
        ASSERT_TRUE(RunningPlayer::comesToPlay("Playing " + song));
        ScreenReader::pressButton("Synced Lyrics (.lrc)");
        EXPECT_TRUE(eventually([&] { return isInSight("\"" + song + ".lrc\" could not be read as text"); }))
            << song.toStdString();
        ScreenReader::pressButton("Create Synced .lrc");
        ScreenReader::setText("Synced Lyrics (.lrc)", "[00:01.00]café");
        ScreenReader::pressButton("Save .lrc Sidecar");
        EXPECT_TRUE(eventually([&] { return tryReadUtf8File(file) == "[00:01.00]café"; })) << song.toStdString();
        EXPECT_EQ(readFile(music(song + ".lrc.bak")), lyrics) << song.toStdString();
    }
}

} // namespace
} // namespace ravo
