// Kills the real player in the middle of its work. It is frozen first, so that where it stands can be seen.

#include "Evidence.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/TemporarySiblings.h"
#include "support/running/LargeLibrary.h"

#include <fcntl.h>
#include <sys/statfs.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace ravo {
namespace {

constexpr int killsPerOperation = 100;
constexpr Seconds patience{20};

// Places in the studio window, with several tracks selected.
constexpr QPoint tagEditorRow{100, 650};
constexpr QPoint selectAllButton{1140, 157};
constexpr QPoint genreField{1000, 308};
constexpr QPoint writeButton{1110, 426};
constexpr QPoint renameButton{820, 610};

void selectAllInTagEditor(const RunningPlayer& player) {
    player.awaitLibrary();
    studioWindow.activate();
    for (const QPoint place : {tagEditorRow, selectAllButton}) {
        studioWindow.click(place);
        RunningPlayer::nowPlaying(); // Once it has answered, it has had time to lay out the page.
    }
}

/// Presses the button, freezes the player as soon as `isDue`, and kills it. Returns whether it `isAtWork` then.
bool killWhen(RunningPlayer& player, std::optional<QPoint> button, const std::function<bool()>& isDue,
    const std::function<bool()>& isAtWork) {
    const auto process = pid_t(player.processID());
    if (process <= 0)
        throw Error("The player is not running.");
    const std::jthread press([button] {
        if (button)
            studioWindow.click(*button);
    });
    const Seconds deadline = Clock::system().monotonic() + patience;
    while (!isDue() && Clock::system().monotonic() < deadline)
        continue;

    siginfo_t change{};
    ::kill(process, SIGSTOP);
    ::waitid(P_PID, process, &change, WSTOPPED | WEXITED | WNOWAIT | __WALL);
    EXPECT_EQ(change.si_code, CLD_STOPPED) << "The player ended by itself.";
    const bool wasAtWork = isAtWork();
    player.endWith(SIGKILL);
    return wasAtWork;
}

struct Kill : testing::Test {
    const FilePath music = MusicAppConfig::defaultMusicFolderPath();
    const TemporaryFolder originals;
    int damagedFiles = 0;
    int losses = 0;
    int untrueRecords = 0;
    int recordsBehind = 0;

    /// Runs rounds until enough kills have landed. Each is told how far the work is to get, from 0 to 1. The
    /// temporary files that a kill leaves in `folder` must be gone once the next round has written there.
    void repeat(const FilePath& folder, const std::function<bool(double share)>& round) {
        int landed = 0;
        int missed = 0;
        std::vector<FilePath> leftovers;
        double leftByKills = 0;
        double staleLeftovers = 0;
        while (landed < killsPerOperation && missed < 2 * killsPerOperation) {
            // The last few all wait for the end, where the file is synced and takes its name.
            const bool hasLanded = round(std::min(landed / (0.8 * killsPerOperation), 1.0));
            ++(hasLanded ? landed : missed);
            // A kill that lands finds the round writing, which it does only after the folder has been cleaned.
            if (hasLanded)
                staleLeftovers += double(std::ranges::count_if(leftovers, fileExists));
            leftovers = leftoversIn(folder);
            leftByKills += double(leftovers.size());
        }
        printFigure("kills that landed inside the operation", landed, "");
        printFigure("further kills that came too late", missed, "");
        printFigure("temporary files that the kills left", leftByKills, "");
        EXPECT_EQ(landed, killsPerOperation);
        expectAtMost("files neither old nor new", damagedFiles, "", 0);
        expectAtMost("tracks that lost file, plays, star or playlist place", losses, "", 0);
        expectAtMost("records that show a tag that their file never held", untrueRecords, "", 0);
        printFigure("records a moment behind their file", recordsBehind, "");
        expectAtMost("temporary files still there after the next round's write", staleLeftovers, "", 0);
        // As the next run's first write there: this process may have written there already.
        lookForAbandonedTemporariesAgain(folder);
        replaceFile(folder / ".endurance-probe", "the next write");
        removeFile(folder / ".endurance-probe");
        expectAtMost("temporary files left after the last write", double(leftoversIn(folder).size()), "", 0);
    }

    /// The checks on a drive without nameless files are run there by scripts/endure.
    static void expectExFATDrive(const FilePath& folder) {
        constexpr long fuseMagic = 0x65735546;
        struct statfs drive {};
        ASSERT_EQ(::statfs(folder.c_str(), &drive), 0);
        ASSERT_EQ(drive.f_type, fuseMagic) << folder.c_str() << " is not on the exFAT drive that scripts/endure mounts";
        const Descriptor nameless{::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600)};
        ASSERT_FALSE(nameless) << "the drive has nameless files";
    }

    void killDuringTagWrites(const FilePath& name);
    void killDuringLibrarySaves();
};

/// What an independent reader makes of a file: a line for each tag, and one with a digest of the audio.
QSet<QByteArray> seenByFFmpeg(const FilePath& file) try {
    const QStringList outputs = QString("-c copy -f md5 - -f ffmetadata -").split(u' ');
    QByteArray seen = runTool("ffmpeg", QStringList{"-v", "error", "-i", file.text()} + outputs);
    // FLAC's names come as they are written.
    const QByteArrayList lines = seen.replace("GENRE=", "genre=").split('\n');
    return {lines.begin(), lines.end()};
} catch (const Error&) {
    return {};
}

void Kill::killDuringTagWrites(const FilePath& name) {
    const FilePath original = writeLargeSong(originals / name);
    // At the least: a rewrite drops the encoder's padding.
    const std::int64_t size = fileStatus(original)->size - 10'000;
    const QSet<QByteArray> untouched = seenByFFmpeg(original);
    const std::vector<FilePath> songs = copyIntoMusic(original, 4);
    const MusicLibrarySnapshot library = storeCherishedLibrary();
    int rounds = 0;
    int newFiles = 0;
    // Each genre that each file has held: a kill loses the records of the files written in its last moment, which
    // then show the genre that their file held before, until the next write or a rescan.
    QHash<FilePath, QSet<QByteArray>> heldGenres;

    repeat(music, [&](double share) {
        std::vector<QByteArray> before;
        std::ranges::transform(songs, std::back_inserter(before), readFile);
        const QString genre = formatText("Take{}", ++rounds);
        RunningPlayer player;
        selectAllInTagEditor(player);
        studioWindow.click(genreField);
        pressKeys("ctrl+a");
        runTool("xdotool", {"type", genre});

        // One or two files are done, and the next is under way.
        const FilePath& earlier = songs[rounds % 2];
        const Date changedAt = fileStatus(earlier)->changedAt;
        const auto isDue = [&] {
            return fileStatus(earlier)->changedAt != changedAt && player.bytesWrittenIn(music) >= share * double(size);
        };
        const bool landed =
            killWhen(player, writeButton, isDue, [&] { return player.bytesWrittenIn(music).has_value(); });

        const QSet<QByteArray> retagged = untouched + QSet<QByteArray>{"genre=" + genre.toUtf8()};
        for (std::size_t index = 0; index < songs.size(); ++index) {
            if (tryReadFile(songs[index]) != before[index]) {
                const bool isNew = seenByFFmpeg(songs[index]) == retagged;
                ++(isNew ? newFiles : damagedFiles);
                if (isNew)
                    heldGenres[songs[index]].insert(genre.toUtf8());
            }
        }
        const MusicLibrarySnapshot stored = MusicLibraryStore().loadLibrary();
        losses += countLosses(library, stored);
        // A record may show what its file held before a kill's last moment, but nothing that it never held.
        for (const TrackPtr& record : std::as_const(stored.tracks)) {
            const QByteArray shown = record->genre.toUtf8();
            if (!shown.isEmpty() && !seenByFFmpeg(record->url).contains("genre=" + shown))
                ++(heldGenres.value(record->url).contains(shown) ? recordsBehind : untrueRecords);
        }
        return landed;
    });
    printFigure("files found old, byte for byte", rounds * double(songs.size()) - newFiles - damagedFiles, "");
    printFigure("files found new, with the same audio", newFiles, "");
}

TEST_F(Kill, DuringMP3TagWrites) {
    killDuringTagWrites("large.mp3");
}

TEST_F(Kill, DuringFLACTagWrites) {
    killDuringTagWrites("large.flac");
}

TEST_F(Kill, DuringFLACTagWritesOnExFAT) {
    createDirectories(music);
    ASSERT_NO_FATAL_FAILURE(expectExFATDrive(music));
    killDuringTagWrites("large.flac");
}

TEST_F(Kill, DuringMP3TagWritesOnExFAT) {
    createDirectories(music);
    ASSERT_NO_FATAL_FAILURE(expectExFATDrive(music));
    killDuringTagWrites("large.mp3");
}

TEST_F(Kill, DuringLibrarySaves) {
    killDuringLibrarySaves();
}

TEST_F(Kill, DuringLibrarySavesOnExFAT) {
    createDirectories(MusicLibraryStore().baseDirectory());
    ASSERT_NO_FATAL_FAILURE(expectExFATDrive(MusicLibraryStore().baseDirectory()));
    killDuringLibrarySaves();
}

void Kill::killDuringLibrarySaves() {
    const MusicLibraryStore store;
    storeLargeLibrary(50'000);
    const FilePath song = writeSong("A.flac", {}, TestSound::sine(440, 0.1, 8000 * 120, {8000, 1}));
    {
        const RunningPlayer player({song.text()});
        ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    }
    const std::int64_t size = fileStatus(store.libraryFileURL())->size;
    int lateKills = 0;
    int newLibraries = 0;

    repeat(store.baseDirectory(), [&](double share) {
        MusicLibrarySnapshot expected = store.loadLibrary();
        const FileIdentity old = fileStatus(store.libraryFileURL())->identity;
        RunningPlayer player({song.text()});
        const auto written = [&] { return player.bytesWrittenIn(store.baseDirectory()); };
        // Of the kills at the very end, every other one lets the new file take its name first.
        const bool letsItThrough = share == 1 && ++lateKills % 2 == 0;
        const auto isDue = [&] {
            return letsItThrough ? fileStatus(store.libraryFileURL())->identity != old
                                 : written() >= share * double(size);
        };
        const bool landed = killWhen(player, std::nullopt, isDue, [&] { return written().has_value(); });

        const MusicLibrarySnapshot found = store.loadLibrary();
        if (found != expected) {
            AudioTrack played = *expected.tracks.first();
            ++played.playCount;
            expected.tracks.first() = makeTrack(played);
            expected.lastScannedAt = found.lastScannedAt;
            ++(found == expected ? newLibraries : damagedFiles);
        }
        return landed;
    });
    printFigure("libraries found new; the others were old", newLibraries, "");
}

TEST_F(Kill, DuringRenames) {
    const FilePath original = TestSound::noise(100).write(originals / "small.flac");
    const QByteArray content = readFile(original);
    std::ptrdiff_t renamedFiles = 0;

    repeat(music, [&](double share) {
        std::filesystem::remove_all(music.c_str());
        const std::vector<FilePath> songs = copyIntoMusic(original, 2000);
        const MusicLibrarySnapshot library = storeCherishedLibrary();
        const FilePath& last = library.tracks.last()->url;
        const FilePath& due = library.tracks[qsizetype(share * 0.9 * double(songs.size()))]->url;
        RunningPlayer player;
        selectAllInTagEditor(player);
        const bool landed = killWhen(
            player, renameButton, [&] { return !fileExists(due); },
            [&] { return !fileExists(due) && fileExists(last); });

        renamedFiles += std::ranges::count_if(songs, std::not_fn(fileExists));
        const auto wholeFiles = std::ranges::count(listDirectory(music), content, readFile);
        damagedFiles += int(std::abs(std::ssize(songs) - wholeFiles));
        RunningPlayer().awaitLibrary();
        losses += countLosses(library, MusicLibraryStore().loadLibrary());
        return landed;
    });
    printFigure("files that had been renamed when the kills came", double(renamedFiles), "");
}

} // namespace
} // namespace ravo
