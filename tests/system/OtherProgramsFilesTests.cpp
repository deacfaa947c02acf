// The running player on tags and lyrics that other programs wrote, driven as a screen reader drives it.

#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"
#include "support/tags/TaggedFiles.h"

#include <csignal>
#include <filesystem>
#include <thread>

namespace ravo {
namespace {

FilePath music(const QString& name) {
    return MusicAppConfig::defaultMusicFolderPath() / name;
}

/// FLAC's comments keep the case of their names as each program wrote them.
QStringList tagsOf(const FilePath& file) {
    QStringList tags = ffprobeTags(file);
    for (QString& tag : tags)
        tag = tag.section(u'=', 0, 0).toLower() + u'=' + tag.section(u'=', 1);
    return tags;
}

bool isInSight(const QString& name) {
    return !ScreenReader::describe(name).isEmpty();
}

/// Writes the genre into every track of the library with the tag editor, as a screen reader drives it.
void writeGenreIntoAll(int trackCount, const QString& genre) {
    ScreenReader::pressButton("Batch Tag Editor");
    // As a user would, once the page is in sight.
    ASSERT_TRUE(eventually([] { return isInSight("Select All Library"); }));
    ScreenReader::pressButton("Select All Library");
    const QString write = formatText("Write Tags to {} Track(s)", trackCount);
    ASSERT_TRUE(eventually([&] { return isInSight(write); }));
    ScreenReader::setText("Genre (TCON / GENRE)", genre);
    ScreenReader::pressButton(write);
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

    writeGenreIntoAll(1, "Jazz");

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

TEST(OtherProgramsFiles, AWriteKeepsWhatOtherTaggersChangedSinceTheScanAndTellsWhichFilesItCouldNotWrite) {
    const QStringList old{"artist=Nina", "album=Old Album", "genre=Folk"};
    const FilePath flac = writeSong("a.flac", old);
    const FilePath mp3 = writeSong("b.mp3", old);
    const FilePath damaged = writeSong("c.flac", old);
    const FilePath gone = writeSong("d.flac", old);
    const FilePath locked = writeSong("e.mp3", old);
    const QByteArray lockedBefore = readFile(locked);
    RunningPlayer player;
    player.awaitTracks(5);
    runTool("metaflac", {"--remove-tag=ALBUM", "--set-tag=ALBUM=Other Program Album", flac.text()});
    runMutagen("tag = id3.ID3(sys.argv[1])\ntag.add(id3.TALB(encoding=3, text=['Other Program Album']))\ntag.save()",
        {mp3.text()});
    QByteArray bytes = readFile(damaged);
    replaceFile(damaged, bytes.replace(0, 4, "fLaX"));
    removeFile(gone);
    std::filesystem::permissions(locked.c_str(), std::filesystem::perms(0444));

    ScreenReader::HeardNotices notices;
    writeGenreIntoAll(5, "Jazz");

    EXPECT_TRUE(notices.await("Updated tags on 2 track(s) (2 written to audio files, 0 catalog-only); 3 could not be "
                              "written: “c.flac” and 2 more, see Settings & Logs."))
        << notices.heard();
    for (const FilePath& written : {flac, mp3}) {
        EXPECT_THAT(tagsOf(written), testing::IsSupersetOf({"album=Other Program Album", "artist=Nina", "genre=Jazz"}));
    }
    EXPECT_EQ(readFile(locked), lockedBefore);
    const auto genres = [] {
        QStringList shown;
        for (const TrackPtr& track : MusicLibraryStore().loadLibrary().tracks)
            shown << track->url.fileName().text() + ' ' + track->album + ' ' + track->genre;
        shown.sort();
        return shown;
    };
    EXPECT_TRUE(eventually([&] {
        return genres()
            == QStringList{"a.flac Other Program Album Jazz", "b.mp3 Other Program Album Jazz", "c.flac Old Album Folk",
                "d.flac Old Album Folk", "e.mp3 Old Album Folk"};
    })) << genres().join(u'\n').toStdString();
}

/// Noise that ffmpeg encodes as the extension says, with the genre, copied under `count` names.
std::vector<FilePath> noiseSongs(const FilePath& model, int seconds, const QString& genre, int count) {
    runTool("ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i", formatText("anoisesrc=duration={}:sample_rate=44100", seconds),
            "-ac", "2", "-metadata", "genre=" + genre, model.text()});
    const QByteArray song = readFile(model);
    createDirectories(MusicAppConfig::defaultMusicFolderPath());
    std::vector<FilePath> copies;
    for (int number = 0; number < count; ++number) {
        copies.push_back(music(formatText("{:03} {}", number, model.fileName().text())));
        replaceFile(copies.back(), song, {.sync = false});
    }
    return copies;
}

/// The genre of each file as metaflac reads a FLAC file and mutagen an MP3 file.
QHash<FilePath, QString> genresByOthers(const std::vector<FilePath>& songs) {
    QStringList flacs;
    QStringList mp3s;
    for (const FilePath& song : songs)
        (song.extension() == u"flac" ? flacs : mp3s) << song.text();
    // Each line is the file's name, a colon and what the program read, under the name as each program wrote it.
    QStringList lines = splitLines(QString::fromUtf8(runTool("metaflac", QStringList{"--show-tag=GENRE"} + flacs)));
    lines += splitLines(QString::fromUtf8(runTool("python3",
        QStringList{"-c",
            "import sys\nfrom mutagen.id3 import ID3\nfor path in sys.argv[1:]:\n"
            "    print(path + ':GENRE=' + str(ID3(path).get('TCON', '')))"}
            + mp3s)));
    QHash<FilePath, QString> genres;
    constexpr auto anyCase = QString::SectionCaseInsensitiveSeps;
    for (const QString& line : lines)
        genres.insert(FilePath(line.section(":GENRE=", 0, 0, anyCase)), line.section(":GENRE=", 1, -1, anyCase));
    return genres;
}

/// Lets the process run for only a twentieth of the time, as a machine busy with other work would, until destroyed.
class Starved {
public:
    explicit Starved(qint64 processID)
        : m_thread([process = pid_t(processID)](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  ::kill(process, SIGCONT);
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                  ::kill(process, SIGSTOP);
                  std::this_thread::sleep_for(std::chrono::milliseconds(38));
              }
              ::kill(process, SIGCONT);
          }) {}

private:
    std::jthread m_thread;
};

/// A batch genre write over 300 FLAC and MP3 songs of ffmpeg's, from Folk to Jazz, made through the running player and
/// starved so that it takes seconds, as one of large songs does: on its own the player writes these in one.
struct StarvedBatch {
    const TemporaryFolder models;
    const std::vector<FilePath> songs = folkSongs(models);
    std::vector<FileIdentity> before;
    RunningPlayer player;
    std::optional<Starved> starved;
    Seconds pressed;

    static std::vector<FilePath> folkSongs(const TemporaryFolder& models) {
        std::vector<FilePath> songs = noiseSongs(models / "model.flac", 4, "Folk", 150);
        std::ranges::move(noiseSongs(models / "model.mp3", 4, "Folk", 150), std::back_inserter(songs));
        return songs;
    }

    StarvedBatch() {
        std::ranges::transform(
            songs, std::back_inserter(before), [](const FilePath& song) { return fileStatus(song)->identity; });
        player.awaitLibrary();
        writeGenreIntoAll(300, "Jazz");
        starved.emplace(player.processID());
        pressed = Clock::system().monotonic();
    }

    std::size_t writtenCount() const {
        std::size_t count = 0;
        for (std::size_t index = 0; index < songs.size(); ++index)
            count += fileStatus(songs[index])->identity != before[index];
        return count;
    }

    /// Until that many files are written and the time has passed, then lets the player run freely.
    void awaitWritten(std::size_t count, Seconds time) {
        const auto since = [&] { return Clock::system().monotonic() - pressed; };
        while ((writtenCount() < count || since() < time) && since() < Seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        starved.reset();
    }
};

TEST(OtherProgramsFiles, AKillInTheMiddleOfABatchLeavesTheRecordsOfTheFilesWrittenAndNoTagThatAFileLacks) {
    StarvedBatch batch;
    batch.awaitWritten(100, Seconds(5));
    const Date killedAt = currentDate();
    batch.player.endWith(SIGKILL);
    const std::size_t writtenAtTheKill = batch.writtenCount();
    ASSERT_GE(writtenAtTheKill, 100);
    ASSERT_LT(writtenAtTheKill, batch.songs.size()) << "The batch was over before the kill.";

    // The next start, and a quit after it, keep what the kill left.
    RunningPlayer().awaitLibrary();
    const QHash<FilePath, QString> held = genresByOthers(batch.songs);
    for (const TrackPtr& record : MusicLibraryStore().loadLibrary().tracks) {
        const QString& genre = held.value(record->url);
        EXPECT_THAT(genre, testing::AnyOf("Folk", "Jazz")) << record->url.c_str();
        // A record shows what its file holds, or else its old tags, if the file was written in the last moment: the
        // second between two handovers and the save after them, which together took up to two seconds with every
        // core of the machine busy besides.
        if (record->genre != "Folk") {
            EXPECT_EQ(record->genre, genre) << record->url.c_str();
        } else if (genre == "Jazz") {
            EXPECT_GT(fileStatus(record->url)->modifiedAt, killedAt - Seconds(3)) << record->url.c_str();
        }
    }
}

TEST(OtherProgramsFiles, AWriteToAFileThatHasGoneSaysThatNoTagsWereUpdated) {
    const FilePath gone = writeSong("a.flac", {"genre=Folk"});
    RunningPlayer player;
    player.awaitTracks(1);
    removeFile(gone);

    ScreenReader::HeardNotices notices;
    writeGenreIntoAll(1, "Jazz");
    EXPECT_TRUE(notices.await("No tags were updated; 1 could not be written: “a.flac”, see Settings & Logs."))
        << notices.heard();
}

TEST(OtherProgramsFiles, ATermSignalInTheMiddleOfABatchStopsItAndTheLogSaysHowFarItGotAndWhereWhatWasLeftBegins) {
    StarvedBatch batch;
    batch.awaitWritten(50, Seconds(2));
    EXPECT_EQ(batch.player.endWith(SIGTERM), 0);
    const std::size_t written = batch.writtenCount();
    ASSERT_LT(written, batch.songs.size()) << "The batch was over before the signal.";

    const QHash<FilePath, QString> held = genresByOthers(batch.songs);
    const MusicLibrarySnapshot stored = MusicLibraryStore().loadLibrary();
    for (const TrackPtr& record : stored.tracks)
        EXPECT_EQ(record->genre, held.value(record->url)) << record->url.c_str();
    const auto left =
        std::ranges::find_if(stored.tracks, [&](const TrackPtr& record) { return held.value(record->url) == "Folk"; });
    ASSERT_NE(left, stored.tracks.end());
    // Only the batch's own word is looked at, and there is one.
    std::vector<RavoLogEntry> entries = RavoAppLogger::shared("RavoMusic").recentEntries(100, RavoLogLevel::warn);
    std::erase_if(entries, [](const RavoLogEntry& entry) { return entry.category != "tags"; });
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].message,
        formatText("The tag write stopped as the player quit, with {} of 300 files written; the rest, from “{}” on, "
                   "were left as they were.",
            written, (*left)->url.fileName().text()));
}

TEST(OtherProgramsFiles, WhatIsTypedForThePlayingTrackGoesIntoItAfterTheNextHasStarted) {
    const TestSound sound = TestSound::sine(440, 0.1, 8000 * 120, {8000, 1});
    const FilePath first = writeSong("A.flac", {"title=A", "album=Old Album", "genre=Folk"}, sound);
    const FilePath second = writeSong("B.mp3", {"title=B", "genre=Folk"}, sound);
    RunningPlayer player;
    player.awaitLibrary();
    runTool("metaflac", {"--remove-tag=ALBUM", "--set-tag=ALBUM=Other Program Album", first.text()});
    ScreenReader::pressButton("Play All");
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));

    ScreenReader::pressButton("Batch Tag Editor");
    ASSERT_TRUE(eventually([] { return isInSight("Write Tags to 1 Track(s)"); }));
    ScreenReader::setText("Genre (TCON / GENRE)", "Typed for A");
    runTool("playerctl", {"--player=RavoMusic", "next"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing B"));
    const QByteArray secondBefore = readFile(second);
    EXPECT_TRUE(isInSight("Preview: A.flac"));
    ScreenReader::HeardNotices notices;
    ScreenReader::pressButton("Write Tags to 1 Track(s)");

    EXPECT_TRUE(notices.await("Updated tags on 1 track(s) (1 written to audio files, 0 catalog-only)."))
        << notices.heard();
    EXPECT_THAT(tagsOf(first), testing::IsSupersetOf({"album=Other Program Album", "genre=Typed for A"}));
    EXPECT_EQ(readFile(second), secondBefore);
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

    for (const auto& entry : notText) {
        // A reference, not a structured binding, which the waits below could not capture under clang 14.
        const QString& song = entry.song;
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
        EXPECT_EQ(readFile(music(song + ".lrc.bak")), entry.lyrics) << song.toStdString();
    }
}

} // namespace
} // namespace ravo
