/*
 * Runs the library scanner over real folders and checks which files it finds, what it records and
 * what it keeps from an earlier scan. The fixture's add makes a file, with tags if wanted, and
 * scan passes the earlier records in as a map by path. Most files hold no sound, which is enough
 * for tags and names; the format tests encode real tones. Several tests scan, change something on
 * disk and scan again with the first result, so the order of their steps matters.
 */
#include "Platform/Base/Clock.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "RavoMusicCore/Services/MusicLibraryScanner.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"
#include "support/core/Testing.h"
#include "support/tags/TaggedFiles.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Makes file modes count for this thread and those that it starts, even when the tests run as root.
void dropPrivileges() {
    // Process 0 means the calling thread. This version of the interface spreads the capabilities
    // over two structures, and zeros in both give up all of them.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2]{};
    ASSERT_EQ(::syscall(SYS_capset, &header, none), 0);
}

QHash<FilePath, TrackPtr> byPath(const TrackList& tracks) {
    QHash<FilePath, TrackPtr> map;
    for (const TrackPtr& track : tracks)
        map.insert(track->url, track);
    return map;
}

QStringList titles(const TrackList& tracks) {
    QStringList list;
    for (const TrackPtr& track : tracks)
        list += track->title;
    return list;
}

class Scanner : public testing::Test {
protected:
    FilePath add(const FilePath& name, const AudioTagMetadata& tags = {}) {
        FilePath path = folder.write("music" / name, "not much of a sound");
        if (tags != AudioTagMetadata())
            AudioTagEditorEngine::writeMetadata(tags, path);
        return path;
    }

    TrackList scan(const TrackList& known = {}) { return scanner.scan({music}, byPath(known)); }

    TemporaryFolder folder;
    const FilePath music = folder / "music";
    ArtworkDiskCache cache{folder / "artwork"};
    const MusicLibraryScanner scanner{cache};
};

TEST_F(Scanner, RecordsTheStreamOfEveryFormat) {
    using enum AudioCodecKind;
    // Entries name only what differs from 16-bit stereo at 44.1 kHz. Two .m4a files expect
    // different codecs, so the stream and not the extension must decide. The FLAC without a length
    // is written without seeking back to complete its header, yet its duration must be found.
    // 8-bit samples are reported as 16.
    const struct {
        const char* name;
        const char* options;
        AudioCodecKind codec;
        int bitDepth = 16;
        double sampleRate = 44'100;
        int channelCount = 2;
    } files[] = {
        {"a.FLAC", "-f flac -ar 96000 -sample_fmt s32", flac, 24, 96'000},
        {"no length.flac", "-f flac -seekable 0", flac},
        {"a.alac", "-f ipod -c:a alac", alac},
        {"lossless.m4a", "-c:a alac -sample_fmt s32p", alac, 24},
        {"lossy.m4a", "-ar 48000", m4a, 16, 48'000},
        {"a.mp3", "", mp3},
        {"constant.mp3", "-write_xing 0 -ar 22050 -ac 1", mp3, 16, 22'050, 1},
        {"variable.mp3", "-write_xing 0 -q:a 2", mp3},
        {"8 bits.wav", "-c:a pcm_u8 -ac 1", wav, 16, 44'100, 1},
        {"a.wave", "-f wav -c:a pcm_f32le", wav, 32},
        {"a.aiff", "-c:a pcm_s24be -ac 6", aiff, 24, 44'100, 6},
        {"a.aif", "", aiff},
        {"a.aac", "", aac},
        {"a.caf", "-c:a pcm_s24le", caf, 24},
    };
    for (const auto& file : files)
        encodeTone(music / file.name, file.options);
    const auto found = byPath(scan());

    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const TrackPtr track = found.value(music / file.name);
        ASSERT_TRUE(track);
        EXPECT_EQ(std::tie(track->codec, track->bitDepth, track->sampleRate, track->channelCount),
            std::tie(file.codec, file.bitDepth, file.sampleRate, file.channelCount));
        EXPECT_NEAR(track->duration, 2, 0.1);
        // The bitrate is worked out from the size of the whole file, so tags and headers count
        // towards it.
        EXPECT_EQ(track->bitrateKbps, std::llround(double(readFile(track->url).size()) * 8 / track->duration / 1000));
    }
    EXPECT_DOUBLE_EQ(found.value(music / "a.mp3")->duration, 2) << "The encoder's delay and padding do not count.";
}

TEST_F(Scanner, TakesTagsThenTheFileNameThenFallbacks) {
    const FilePath lyrics = folder.write("music/2-07 Named - By Name.lrc", "");
    const TrackPtr bare = scanner.inspectTrack(add("2-07 Named - By Name.flac"));
    // The name gives disc 2, track 7, artist and title, and the lyrics are found by the same name
    // with another extension.
    EXPECT_EQ(std::tie(bare->discNumber, bare->trackNumber, bare->artist, bare->title, bare->lyricsPath),
        std::tuple(2, 7, "Named", "By Name", lyrics));
    // The content is no real stream, so the format falls back to these defaults and the duration
    // to 0.
    EXPECT_EQ(
        std::tie(bare->sampleRate, bare->channelCount, bare->bitDepth, bare->duration), std::tuple(44'100, 2, 16, 0));
    EXPECT_FALSE(bare->bitrateKbps || bare->hasEmbeddedArtwork);

    const TrackPtr tagged =
        scanner.inspectTrack(add("2-07 Named - By Name.mp3", {"t", "a", "b", "c", "g", 1999, 3, 1, {}, "cover"}));
    // The file name says disc 2, track 7 here too, but the tags win with track 3, disc 1.
    EXPECT_EQ(std::tie(tagged->title, tagged->artist, tagged->album, tagged->albumArtist, tagged->genre, tagged->year,
                  tagged->trackNumber, tagged->discNumber),
        std::tuple("t", "a", "b", "c", "g", 1999, 3, 1));
    ASSERT_TRUE(tagged->hasEmbeddedArtwork);
    EXPECT_EQ(cache.rawData(*tagged->artworkCacheKey), "cover");
    EXPECT_FALSE(scanner.inspectTrack(music / "missing.mp3"));
}

TEST_F(Scanner, FindsEachRegularAudioFileOnce) {
    // Hidden files and folders and the inside of an .app are passed over, while a plain folder
    // named like an audio file is still entered.
    for (const char* name :
        {"a/deep/1.mp3", "folder.flac/2.wav", ".hidden.mp3", ".hidden/x.mp3", "Game.app/x.wav", "x.ogg"})
        add(name);
    // The link's own extension decides: 3.mp3 is found although its target x.ogg is not, even when
    // that is named directly.
    ASSERT_EQ(::symlink("x.ogg", (music / "3.mp3").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (music / "dangling.mp3").c_str()), 0);
    // This link leads back to its own folder, so following it without a check would never end.
    ASSERT_EQ(::symlink(".", (music / "loop").c_str()), 0);
    // Opening a pipe to read waits for a writer, so the scanner must look at the kind of file
    // before it opens one.
    ASSERT_EQ(::mkfifo((music / "pipe.mp3").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(music.c_str(), (homeDirectory() / "linked").c_str()), 0);

    // The folders overlap and one is written in a roundabout way, but each file is listed once.
    // The empty path adds nothing.
    EXPECT_THAT(titles(scanner.scan({music / "a", music / "a/../", music, music / "x.ogg", ""}, {})),
        ElementsAre("1", "2", "3"));
    EXPECT_THAT(titles(scanner.scan({"~/linked/a"}, {})), ElementsAre("1"));
    EXPECT_FALSE(scanner.inspectTrack(music / "pipe.mp3"));
}

TEST_F(Scanner, SortsByArtistAlbumNumberAndTitle) {
    // The rows stand in the expected order. Track 2 of disc 2 precedes track 256 of disc 1, so the
    // track number counts before the disc. Missing numbers come after 256 but before 1000. Case is
    // ignored, É sorts as E, and the row without an artist takes its place as Unknown Artist,
    // before Zed.
    const AudioTagMetadata sorted[] = {
        {.title = "1", .artist = "ann", .album = "A", .trackNumber = -1},
        {.title = "2", .artist = "ANN", .album = "a", .trackNumber = 2, .discNumber = 2},
        {.title = "3", .artist = "Ann", .album = "A", .trackNumber = 256, .discNumber = 1},
        {.title = "a", .artist = "Ann", .album = "A"},
        {.title = "B", .artist = "Ann", .album = "A"},
        {.title = "6", .artist = "Ann", .album = "A", .trackNumber = 1000},
        {.title = "7", .artist = "Ann", .album = "Z"},
        {.title = "8", .artist = "Anna", .album = "A"},
        {.title = "9", .artist = "Édith"},
        {.title = "10"},
        {.title = "11", .artist = "Zed"},
    };
    QStringList expected;
    for (const AudioTagMetadata& tags : sorted) {
        // File names count down from 99, so the order of the files is the reverse of the expected
        // one and cannot make the test pass by accident.
        add(FilePath(QString::number(99 - expected.size()) + ".mp3"), tags);
        expected += *tags.title;
    }
    EXPECT_EQ(titles(scan()), expected);
}

TEST_F(Scanner, RereadsOnlyWhatChangedAndKeepsTheUsersData) {
    const FilePath path = add("a.mp3", {.title = "Old", .artworkData = "cover"});
    AudioTrack played = *scan().first();
    std::tie(played.playCount, played.isFavorite, played.rating, played.lyricsPath) =
        std::tuple(7, true, 4, FilePath("/a.lrc"));
    const TrackList known{makeTrack(played)};
    EXPECT_EQ(scan(known), known);

    ASSERT_TRUE(removeFile(folder / "artwork" / (*played.artworkCacheKey + ".img")));
    // The audio file did not change, but its stored picture is gone. The scan puts it back and
    // leaves the record as it was.
    EXPECT_EQ(*scan(known).first(), played);
    EXPECT_TRUE(cache.hasCachedFile(*played.artworkCacheKey));

    AudioTagEditorEngine::writeMetadata({.title = "New"}, path);
    // The old and new titles are equally long, so the size may not give the change away. An old
    // date makes sure that the modification time does.
    runTool("touch", {"-d", "2001-01-01", path.text()});
    played.title = "New";
    played.fileModifiedAt = fileStatus(path)->modifiedAt;
    EXPECT_EQ(*scan(known).first(), played);
}

TEST_F(Scanner, KeepsTheRecordsOfWhatItCannotLookInto) {
    for (const char* name : {"closed/deep/1.mp3", "unsearchable/2.mp3", "closed not/3.mp3", "4.mp3"})
        add(name);
    const TrackList known = scan();
    // This file is really gone, and its folder can be read. The folder's name begins with
    // "closed", so comparing paths as mere text would wrongly keep the record.
    removeFile(music / "closed not/3.mp3");
    dropPrivileges();
    ::chmod((music / "closed").c_str(), 0);
    ::chmod((music / "unsearchable").c_str(), 0400);
    EXPECT_THAT(titles(scan()), ElementsAre("4"));
    // What lies in the two locked folders is kept from the earlier records; only the deleted third
    // track is dropped.
    EXPECT_THAT(scan(known), ElementsAre(known[0], known[1], known[3]));
    runTool("chmod", {"-R", "u+rwx", music.text()});

    renameFile(music, folder / "unplugged");
    // With the whole folder absent nothing can be known about its files, so all records stay.
    // Records outside the folders being scanned are dropped, as the next check shows.
    EXPECT_EQ(scan(known), known);
    EXPECT_THAT(scanner.scan({folder / "other"}, byPath(known)), IsEmpty());
    createDirectories(music);
    // An empty folder is treated like an absent one, as a mount point looks when its disk is not
    // there.
    EXPECT_EQ(scan(known), known);
    // The renamed folder now lies within the scanned one, so its three remaining files are found
    // as new beside the four kept records.
    EXPECT_EQ(scanner.scan({folder.path(), music}, byPath(known)).size(), known.size() + 3);
    // One file of any kind shows that the folder is really there, and so its missing tracks are
    // really gone.
    add("notes.txt");
    EXPECT_THAT(scan(known), IsEmpty());
}

TEST_F(Scanner, ReadsAFileThatCouldNotBeOpenedOnceItCanBe) {
    const FilePath path = music / "name.mp3";
    add("name.mp3");
    AudioTagEditorEngine::writeMetadata({.title = "Tagged"}, path);
    const TrackList known = scan();
    runTool("touch", {"-d", "2001-01-01", path.text()});
    dropPrivileges();
    ::chmod(path.c_str(), 0);
    // The new date calls for another reading, but the file cannot be opened, so the old record
    // stays with its title.
    EXPECT_EQ(scan(known), known);
    const TrackList unread = scan();
    EXPECT_THAT(titles(unread), ElementsAre("name"));

    ::chmod(path.c_str(), 0600);
    // Restoring the mode changes neither size nor modification time, so the unread record itself
    // must make the scanner try again.
    EXPECT_THAT(titles(scan(unread)), ElementsAre("Tagged"));
}

TEST_F(Scanner, ReportsOnTheCallingThreadAndLosesNothingWhenStopped) {
    for (int number = 100; number < 150; ++number)
        add(FilePath(QString::number(number) + ".mp3"));
    std::vector<std::pair<int, QString>> reports;
    // The thread is noted when the function is made, so a report from a worker thread would fail
    // the check.
    const auto record = [&, caller = std::this_thread::get_id()](int count, const QString& name) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        reports.emplace_back(count, name);
    };
    scanner.scan({folder / "missing"}, {}, record);
    EXPECT_THAT(reports, IsEmpty());
    const Seconds began = Clock::system().monotonic();
    const TrackList known = scanner.scan({music}, {}, record);
    const Seconds took = Clock::system().monotonic() - began;
    EXPECT_EQ(reports.front(), std::pair(1, QString("100.mp3")));
    EXPECT_EQ(reports.back(), std::pair(50, QString("149.mp3")));
    // Between the first report and the last, each waits 0.12 s for the one before it, however fast the scan.
    EXPECT_LE(reports.size(), 2 + static_cast<std::size_t>(took / Seconds(0.12)));

    add("new.mp3");
    std::stop_source stop;
    // The first report requests the stop. The result is still the full list of earlier records,
    // without the new file.
    EXPECT_EQ(scanner.scan(
                  {music}, byPath(known), [&](int, const QString&) { stop.request_stop(); }, stop.get_token()),
        known);
    EXPECT_EQ(scanner.scan({music}, byPath(known), {}, stop.get_token()), known);
}

TEST_F(Scanner, ANameThatIsNotUtf8SurvivesScanSaveAndLoad) {
    // The byte E9 alone is not valid UTF-8, and the bare percent sign must not be taken for an
    // escape when the path is saved and loaded.
    const FilePath path = music / "caf\xE9 100%.wav";
    renameFile(encodeTone(music / "a.wav"), path);
    MusicLibraryStore(folder / "store").saveLibrary({.tracks = scan()});
    const TrackList loaded = MusicLibraryStore(folder / "store").loadLibrary().tracks;

    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(FilePath(loaded[0]->url), path);
    EXPECT_DOUBLE_EQ(loaded[0]->duration, 2);
    EXPECT_EQ(scan(loaded), loaded);
}

} // namespace
} // namespace ravo
