/*
 * Runs the built player as its own process and checks from outside what it plays, logs, stores and
 * reports. A test makes songs, starts a RunningPlayer on them, waits for a title to play, then
 * acts on it through later launches, media clients, keys, the screen reader, signals or the
 * suite's command bus. What the player did is read back from the log, the stored library and the
 * messages that it sends to others. Log and library outlive a player, so a test that starts
 * several compares with counts taken beforehand. The player runs at its own pace, so its effects
 * are polled for before the next step relies on them.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Desktop/Broadcast.h"
#include "RavoKit/Suite/RavoSuiteCommandBus.h"
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"
#include "support/running/LargeLibrary.h"
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"

#include <csignal>
#include <filesystem>
#include <span>

namespace ravo {
namespace {

// 960,000 samples at 8,000 a second last two minutes, so that no song ends by itself while a test
// is still acting on it.
const TestSound longSound = TestSound::sine(440, 0.1, 8000 * 120, {8000, 1});

// Reads the store afresh at each call, so that a poll sees what the player's process has saved
// since the last one.
MusicLibrarySnapshot storedLibrary() {
    return MusicLibraryStore().loadLibrary();
}

// Leaves a library that already holds A and B. The player that scanned them ends with this
// function, so the caller's own player starts as the first process and not as a later launch.
void scanTwoSongs() {
    writeSong("A.flac", {}, longSound);
    writeSong("B.flac", {}, longSound);
    const RunningPlayer player;
    ASSERT_TRUE(eventually([] { return storedLibrary().tracks.size() == 2; }));
}

/// A short tone that another program made, titled by its name, in a folder that the library does not watch.
FilePath makeTone(const QString& name, int sampleRate, int seconds) {
    const FilePath path = homeDirectory() / "Queue" / (name + ".flac");
    createDirectories(path.parent());
    // A test may make the same name again in a later round, and -y lets ffmpeg replace the file
    // that the round before left.
    runTool("ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i",
            formatText("sine=frequency=440:sample_rate={}:duration={}", sampleRate, seconds), "-metadata",
            "title=" + name, path.text()});
    return path;
}

/// Those that name the file, if one is given.
std::size_t playbackErrors(const FilePath& file = {}) {
    // Counts within the newest 100 errors only, so a test that expects more has to read the log
    // itself.
    const auto entries = RavoAppLogger::shared("RavoMusic").recentEntries(100, RavoLogLevel::error);
    // The log gives the whole path, where a notice gives only the file's name. The closing quote
    // and colon are part of the prefix, so that a path which merely begins with this one does not
    // match.
    const QString prefix = "Playback error: " + (file.isEmpty() ? QString() : "“" + file.text() + "”: ");
    return std::ranges::count_if(entries, [&](const RavoLogEntry& entry) { return entry.message.startsWith(prefix); });
}

// Gives -1 for a title that the library does not hold, which tells it from a track that is held
// but was never counted, at 0.
std::int64_t playCountOf(const QString& title) {
    for (const TrackPtr& track : storedLibrary().tracks) {
        if (track->title == title)
            return track->playCount;
    }
    return -1;
}

/// A media client that follows what the player shows, as a line for each change.
struct Follower {
    // Output moves from the process into the lines only while prints() polls. The lines are kept
    // from the start, so a test can compare the whole history, and a line that came earlier
    // satisfies a later wait at once.
    QProcess process;
    QStringList lines;

    // A started process has not yet connected to the player. Tests therefore wait for the line of
    // the present state before they change anything, or the first change could be missed.
    explicit Follower(const QStringList& what) {
        process.start("playerctl", QStringList{"--player=RavoMusic", "--follow"} + what);
        EXPECT_TRUE(process.waitForStarted());
    }
    // With --follow the client does not end by itself, so it is killed, and waited for before its
    // QProcess goes.
    ~Follower() {
        process.kill();
        process.waitForFinished();
    }
    bool prints(const QString& line) {
        return eventually([&] {
            lines += QString::fromUtf8(process.readAll()).split(u'\n', Qt::SkipEmptyParts);
            return lines.contains(line);
        });
    }
};

TEST(Player, AQueueGoesOnPastAFileDeletedWhileTheOneBeforeItPlays) {
    // At another rate than the first, the middle one is not opened ahead to follow it without a gap.
    for (const int middleRate : {8000, 11025}) {
        SCOPED_TRACE(middleRate);
        const std::size_t errorsBefore = playbackErrors();
        // Before the first round B is not in the library and its count reads -1. Taken as 0, one
        // hearing gives a difference of 1; left at -1 it would give 2.
        const std::int64_t heardBefore = std::max<std::int64_t>(playCountOf("B"), 0);
        const FilePath songs[] = {makeTone("A", 8000, 5), makeTone("B", middleRate, 3), makeTone("C", 8000, 60)};
        // The log holds what the run before reported of the same file.
        const std::size_t middleErrorsBefore = playbackErrors(songs[1]);
        RunningPlayer player({songs[0].text(), songs[1].text(), songs[2].text()});
        ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
        // A lasts five seconds, and the file has to go within them, before the queue reaches it.
        ASSERT_TRUE(removeFile(songs[1]));
        EXPECT_TRUE(RunningPlayer::comesToPlay("Playing C"));
        // Ended before the counts are read, so that nothing more can be logged or counted between
        // one read and the next.
        EXPECT_EQ(player.endWith(SIGTERM), 0);
        // Opened ahead, the middle one plays on from its open file; otherwise it is reported once and passed over,
        // and not counted as heard.
        const std::size_t reported = playbackErrors() - errorsBefore;
        // At 11025 Hz exactly one error is due. At 8000 Hz it depends on whether B was opened
        // before it was deleted, so none is right as well.
        EXPECT_TRUE(reported == 1 || (reported == 0 && middleRate == 8000)) << reported;
        // Every new error has to name B, so neither A nor C may have failed.
        EXPECT_EQ(playbackErrors(songs[1]) - middleErrorsBefore, reported);
        EXPECT_EQ(playCountOf("B") - heardBefore, reported == 0 ? 1 : 0);
    }
}

TEST(Player, NextAndPreviousFromEachControlGoOnPastAGoneFileAndOnlyWhatWasHeardIsCounted) {
    // Repeat one, so that a track deleted while it plays is tried again at its end.
    MusicAppConfig config = MusicLibraryStore().loadConfig();
    config.repeatMode = RepeatMode::one;
    MusicLibraryStore().saveConfig(config);
    const FilePath songs[] = {
        makeTone("A", 8000, 60), makeTone("B", 8000, 60), makeTone("C", 8000, 60), makeTone("D", 8000, 6)};
    const FilePath& gone = songs[1];
    RunningPlayer player({songs[0].text(), gone.text(), songs[2].text(), songs[3].text()});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    ASSERT_TRUE(removeFile(gone));
    // Paused at its start, however slow the machine is, so that Previous does not restart the track.
    const auto toItsStart = [] {
        runTool("playerctl", {"--player=RavoMusic", "pause"});
        runTool("playerctl", {"--player=RavoMusic", "position", "0"});
    };
    // The even steps go forward from A and the odd ones back from C, so each crosses the gone B
    // once, and each uses another control. The order matters: a step starts from the track that
    // the one before it reached.
    const std::function<void()> steps[] = {
        [] {
            runTool("playerctl", {"--player=RavoMusic", "next"});
        },
        [&] {
            toItsStart();
            // The last step presses its keys without activating the window again, and relies on
            // this.
            studioWindow.activate();
            pressKeys("ctrl+Left");
        },
        // A seek past the end is a Next.
        [] {
            runTool("playerctl", {"--player=RavoMusic", "position", "100+"});
        },
        [&] {
            toItsStart();
            EXPECT_EQ(RunningPlayer({"ravomusic://prev"}).awaitExit(), 0);
        },
        [] { pressKeys("ctrl+Right"); },
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(step);
        steps[step]();
        EXPECT_TRUE(RunningPlayer::comesToPlay(step % 2 == 0 ? "Playing C" : "Playing A"));
        // Each crossing tries B once more and logs it once, which makes five errors after the five
        // steps. The two openings by name below bring them to six and seven.
        EXPECT_EQ(playbackErrors(gone), step + 1);
    }

    // Chosen by name, as an opened file or URL, a gone file stops there.
    EXPECT_EQ(RunningPlayer({gone.text()}).awaitExit(), 0);
    ASSERT_TRUE(eventually([&] { return playbackErrors(gone) == 6; }));
    EXPECT_EQ(RunningPlayer({"ravomusic://open?path=" + gone.text()}).awaitExit(), 0);
    ASSERT_TRUE(eventually([&] { return playbackErrors(gone) == 7; }));
    EXPECT_EQ(runTool("playerctl", {"--player=RavoMusic", "status"}).trimmed(), "Stopped");

    // Deleted while it plays, a track is tried again once at its end, not counted again, and passed over, forward and
    // round as by a Next.
    runTool("playerctl", {"--player=RavoMusic", "next"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing C"));
    runTool("playerctl", {"--player=RavoMusic", "next"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing D"));
    // Listens from before the deletion, so that the notice cannot come unheard, and nothing from
    // the earlier steps is mixed in.
    ScreenReader::HeardNotices notices;
    ASSERT_TRUE(removeFile(songs[3]));
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    const QString notice = "Playback error: “D.flac”: No such file or directory";
    EXPECT_TRUE(notices.await(notice)) << notices.heard();
    // The whole of what was heard is this one notice, so the failure was neither repeated nor told
    // in other words.
    EXPECT_EQ(notices.heard(), notice.toStdString());

    EXPECT_EQ(player.endWith(SIGTERM), 0);
    EXPECT_EQ(playbackErrors(songs[3]), 1);
    // A was heard at the start, after steps 1 and 3, and when the queue came round after D. C was
    // heard after steps 0, 2 and 4, and by the Next after the stop. B counts 0 and not -1: it is
    // in the library though its file is gone.
    const std::pair<QString, std::int64_t> counts[] = {{"A", 4}, {"B", 0}, {"C", 4}, {"D", 1}};
    for (const auto& [title, count] : counts)
        EXPECT_EQ(playCountOf(title), count) << title.toStdString();
}

// Each round logs two errors for the gone file: one when it is chosen by name and playback stops
// there, and one when the control tries it again before going on to C. The counts are thus 1 and
// 2, then 3 and 4, then 5 and 6. From the second round on, C is playing when the gone file is
// chosen.
TEST(Player, PlayFromEachControlAfterAStopOnAGoneFilePlaysTheNextEntryThatCanBeHeard) {
    const FilePath songs[] = {makeTone("A", 8000, 60), makeTone("B", 8000, 60), makeTone("C", 8000, 60)};
    const FilePath& gone = songs[1];
    RunningPlayer player({songs[0].text(), gone.text(), songs[2].text()});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    ASSERT_TRUE(removeFile(gone));
    const std::function<void()> plays[] = {
        [] { ScreenReader::pressButton("Play / Pause"); },
        [] {
            studioWindow.activate();
            pressKeys("ctrl+alt+p");
        },
        [] {
            runTool("playerctl", {"--player=RavoMusic", "play"});
        },
    };
    for (std::size_t step = 0; step < std::size(plays); ++step) {
        SCOPED_TRACE(step);
        // Chosen, the gone file stops there.
        EXPECT_EQ(RunningPlayer({gone.text()}).awaitExit(), 0);
        ASSERT_TRUE(eventually([&] { return playbackErrors(gone) == 2 * step + 1; }));
        EXPECT_EQ(runTool("playerctl", {"--player=RavoMusic", "status"}).trimmed(), "Stopped");
        plays[step]();
        EXPECT_TRUE(RunningPlayer::comesToPlay("Playing C"));
        EXPECT_EQ(playbackErrors(gone), 2 * step + 2);
    }
}

TEST(Player, MediaClientsSeeATrackChangeAsNoStopAndTheEndOfTheQueueAsOne) {
    // The second follows the first without a gap; the third, at another rate, on a stream of its own.
    const FilePath songs[] = {makeTone("A", 8000, 60), makeTone("B", 8000, 60), makeTone("C", 11025, 2)};
    RunningPlayer player({songs[0].text(), songs[1].text(), songs[2].text()});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    Follower status({"status"});
    Follower metadata({"metadata", "--format", "{{status}} {{title}}"});
    // Both clients must have shown the starting state before the first change, since the full list
    // of their lines is compared at the end.
    ASSERT_TRUE(status.prints("Playing"));
    ASSERT_TRUE(metadata.prints("Playing A"));
    const auto playerctl = [](const QStringList& arguments) {
        runTool("playerctl", QStringList{"--player=RavoMusic"} + arguments);
    };

    playerctl({"next"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing B"));
    // Paused at its start, however slow the machine is, so that Previous does not restart the track.
    playerctl({"pause"});
    playerctl({"position", "0"});
    playerctl({"previous"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    // Half a second before the end of a 60-second track, so that it runs out by itself and the
    // queue moves on without a command.
    playerctl({"position", "59.5"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing B"));
    playerctl({"position", "59.5"});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing C"));
    ASSERT_TRUE(status.prints("Stopped"));

    // The one pause is the test's own. Four track changes, with and without a gap, add no line,
    // and the only stop is the end of C.
    EXPECT_EQ(status.lines, QStringList({"Playing", "Paused", "Playing", "Stopped"}));
    // Needed for more than its result: it reads in the lines that the client printed since the
    // first wait, which the loop below goes through.
    EXPECT_TRUE(metadata.prints("Playing C"));
    QStringList titles;
    for (const QString& line : metadata.lines) {
        EXPECT_FALSE(line.startsWith("Stopped") && line != metadata.lines.back()) << line.toStdString();
        // The title is what follows the first space. Lines that repeat the last title are dropped,
        // so "Playing B", "Paused B", "Playing A" add B and A, and B counts again when it returns
        // later.
        if (const QString title = line.section(u' ', 1); !title.isEmpty() && !titles.endsWith(title))
            titles << title;
    }
    EXPECT_EQ(titles, QStringList({"A", "B", "A", "B", "C"}));
}

TEST(Player, AQueueOfGoneFilesTriesEachOnceAndStops) {
    MusicAppConfig config = MusicLibraryStore().loadConfig();
    // With repeat all the queue has no end, so only the player's own check that nothing can be
    // heard stops it from going round for ever.
    config.repeatMode = RepeatMode::all;
    MusicLibraryStore().saveConfig(config);
    const FilePath songs[] = {makeTone("A", 8000, 5), makeTone("B", 11025, 3), makeTone("C", 11025, 3)};
    RunningPlayer player({songs[0].text(), songs[1].text(), songs[2].text()});
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    for (const FilePath& song : songs)
        ASSERT_TRUE(removeFile(song));
    // A plays on from its open file after the deletion. At its end B and C fail, then the queue
    // comes round and A fails too, which makes three.
    EXPECT_TRUE(eventually([] { return playbackErrors() == 3; }));
    EXPECT_EQ(runTool("playerctl", {"--player=RavoMusic", "status"}).trimmed(), "Stopped");
    EXPECT_EQ(player.endWith(SIGTERM), 0);
    // Looked at again after the exit, so that a fourth try after the stop would show.
    EXPECT_EQ(playbackErrors(), 3);
    // Only what was heard is counted.
    const MusicLibrarySnapshot library = storedLibrary();
    ASSERT_EQ(library.tracks.size(), 3);
    for (const TrackPtr& track : library.tracks)
        EXPECT_EQ(track->playCount, track->title == "A" ? 1 : 0) << track->title.toStdString();
}

TEST(Player, GoneFilesPassedOverInOneGoAreToldInOneNoticeThatNamesTheFirst) {
    // At another rate than the first, the next one is not opened ahead to follow it without a gap.
    const FilePath songs[] = {makeTone("000", 8000, 5), makeTone("001", 11025, 1), makeTone("002", 11025, 1),
        makeTone("003", 11025, 1), makeTone("004", 8000, 60)};
    QStringList arguments;
    for (const FilePath& song : songs)
        arguments << song.text();
    RunningPlayer player(arguments);
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing 000"));
    ScreenReader::HeardNotices notices;
    // Entries 1 to 3, which are 001, 002 and 003. The notice names the first and counts the other
    // two.
    for (const FilePath& song : std::span(songs).subspan(1, 3))
        ASSERT_TRUE(removeFile(song));

    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing 004"));
    const QString notice =
        "Playback error: “001.flac”: No such file or directory; 2 more could not be played, see Settings & Logs.";
    EXPECT_TRUE(notices.await(notice)) << notices.heard();
    EXPECT_EQ(notices.heard(), notice.toStdString());
    EXPECT_EQ(player.endWith(SIGTERM), 0);
    for (const FilePath& song : std::span(songs).subspan(1, 3))
        EXPECT_EQ(playbackErrors(song), 1) << song.text().toStdString();
}

TEST(Player, AQueueWhoseFilesAllWentWhileOnePlayedSaysOnceThatPlaybackStopped) {
    constexpr int queueLength = 300;
    const FilePath first = makeTone("000", 8000, 5);
    const FilePath copied = makeTone("001", 11025, 1);
    std::vector<FilePath> gone{copied};
    for (int number = 2; number < queueLength; ++number) {
        gone.push_back(copied.parent() / formatText("{:03}.flac", number));
        // Copied, since encoding some 300 files would take far longer. The copies keep the title
        // "001" of the file they were made from.
        std::filesystem::copy_file(copied.c_str(), gone.back().c_str());
    }
    QStringList arguments{first.text()};
    for (const FilePath& song : gone)
        arguments << song.text();
    RunningPlayer player(arguments);
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing 000"));
    Follower status({"status"});
    ASSERT_TRUE(status.prints("Playing"));
    ScreenReader::HeardNotices notices;
    // All of them have to be gone before the five seconds of 000 are over.
    for (const FilePath& song : gone)
        ASSERT_TRUE(removeFile(song));

    // Of 300 entries 299 are gone. The notice names one of them and counts the other 298.
    const QString notice = formatText("Playback stopped: “001.flac” could not be played: No such file or directory; {} "
                                      "more could not be played either, see Settings & Logs.",
        queueLength - 2);
    EXPECT_TRUE(notices.await(notice)) << notices.heard();
    EXPECT_EQ(notices.heard(), notice.toStdString());
    ASSERT_TRUE(status.prints("Stopped"));
    EXPECT_EQ(status.lines, QStringList({"Playing", "Stopped"}));
    EXPECT_EQ(player.endWith(SIGTERM), 0);
    // Reads up to 600 entries itself, since playbackErrors() looks at no more than 100 and 299 are
    // expected here.
    const auto entries = RavoAppLogger::shared("RavoMusic").recentEntries(2 * queueLength, RavoLogLevel::error);
    EXPECT_EQ(std::ranges::count_if(
                  entries, [](const RavoLogEntry& entry) { return entry.message.startsWith("Playback error: "); }),
        queueLength - 1);
    EXPECT_EQ(playCountOf("000"), 1);
    EXPECT_EQ(playCountOf("001"), 0);
}

TEST(Player, LaterLaunchesAndKeysActInTheFirstProcess) {
    scanTwoSongs();
    RunningPlayer player;
    player.awaitLibrary();
    // The second launch hands its file to the running player and exits with 0, while the first
    // process does the playing.
    EXPECT_EQ(RunningPlayer({storedLibrary().tracks[1]->url.text()}).awaitExit(), 0);
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing B"));
    EXPECT_EQ(RunningPlayer({"ravomusic://next"}).awaitExit(), 0);
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing A"));

    studioWindow.activate();
    pressKeys("ctrl+Right");
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing B"));
    // Paused at its start, however slow the machine is, so that Previous does not restart the track.
    runTool("playerctl", {"pause"});
    runTool("playerctl", {"position", "0"});
    pressKeys("ctrl+Left");
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing A"));

    pressKeys("ctrl+q");
    EXPECT_EQ(player.awaitExit(), 0);
    // A was heard twice: after the Next that came round from B, and after ctrl+Left. It is read
    // after the exit, when the player can no longer change the store.
    EXPECT_EQ(storedLibrary().tracks[0]->playCount, 2);
}

TEST(Player, SignalsAtTheWorstMomentsLoseNothing) {
    constexpr int trackCount = 5000;
    storeLargeLibrary(trackCount);
    const FilePath folder = MusicLibraryStore::defaultDirectory();
    {
        RunningPlayer player;
        // The lock file shows that the player has begun to use the folder. The signal then comes
        // without waiting for the library, and a quit at that point must not store an incomplete
        // one over the 5000 tracks.
        ASSERT_TRUE(eventually([&] { return fileExists(folder / ".lock"); }));
        EXPECT_EQ(player.endWith(SIGTERM), 0);
    }
    EXPECT_EQ(storedLibrary().tracks.size(), trackCount);

    RunningPlayer player;
    player.awaitLibrary();
    // A save that puts a new file in the old one's place changes this identity, which is how the
    // loop below notices one that has already finished.
    const FileIdentity before = fileStatus(folder / "library.json")->identity;
    ::kill(pid_t(player.processID()), SIGINT);
    // Spins without a pause, since the write that the quit starts may be over quickly. It ends
    // once bytes are being written or the file has been replaced, and the kill follows at once.
    while (!player.bytesWrittenIn(folder) && fileStatus(folder / "library.json")->identity == before)
        continue;
    player.endWith(SIGKILL);
    // Whichever moment the kill struck, the store must load with every track, from the old file or
    // the new one.
    EXPECT_EQ(storedLibrary().tracks.size(), trackCount);
}

TEST(Player, MediaWidgetsReadAndSetItsVolume) {
    const auto widgetVolume = [] { return runTool("playerctl", {"--player=RavoMusic", "volume"}).trimmed(); };
    {
        RunningPlayer player;
        player.awaitLibrary();
        EXPECT_EQ(widgetVolume(), "0.850000");
        runTool("playerctl", {"--player=RavoMusic", "volume", "0.3"});
        // Waits for the store and not only for the widget, since the second player below is
        // another process and can learn the volume only from there.
        EXPECT_TRUE(eventually([] { return MusicLibraryStore().loadConfig().volume == 0.3F; }));
        EXPECT_EQ(widgetVolume(), "0.300000");
    }
    const RunningPlayer player;
    player.awaitLibrary();
    EXPECT_EQ(widgetVolume(), "0.300000");
}

TEST(Player, ObeysTheSuiteAndReportsToItUntilItQuits) {
    using enum RavoSuiteCommandKind;
    const auto& telemetry = RavoSuiteTelemetryBus::shared();
    const auto status = [&] {
        // Without a status to read, this gives an empty one, so a poll on the title simply fails
        // and tries again.
        return telemetry.readMusicStatus(currentDate(), Seconds(60)).value_or(RavoMusicLiveStatus());
    };
    const auto send = [](RavoSuiteCommandKind kind, std::optional<QString> payload = {}) {
        EXPECT_TRUE(RavoSuiteCommandBus::shared().send(
            {.kind = kind, .from = RavoSuiteApp::ravoDials, .to = RavoSuiteApp::ravoMusic, .payload = payload}));
    };
    scanTwoSongs();
    // Queued before any player runs, so the one started below has to find the command by itself
    // and begin to play A.
    RavoSuiteCommandBus::shared().enqueue(
        {makeUuid(), currentDate(), RavoSuiteApp::ravoDials, RavoSuiteApp::ravoMusic, musicTogglePlayPause});
    const auto tileSymbol = [&] {
        const auto tiles = telemetry.readLiveTiles(currentDate(), Seconds(60));
        return tiles.empty() ? QString() : tiles[0].symbolName;
    };
    RunningPlayer player;
    // The two files are written one after the other, so a reader may see the new status beside the old tile.
    ASSERT_TRUE(eventually([&] { return status().isPlaying && status().title == "A"; }));
    EXPECT_TRUE(eventually([&] { return tileSymbol() == "waveform"; }));

    // A Next of the given age in seconds, encoded but not sent, so that the test can write it to
    // the slot as it likes, even damaged.
    const auto skip = [](double age, RavoSuiteApp target) {
        return encodeJson(RavoSuiteCommandEnvelope{
            makeUuid(), currentDate() - Seconds(age), RavoSuiteApp::ravoDials, target, musicNextTrack});
    };
    const SuiteFolder suite(std::nullopt);
    const FilePath slot("Commands/ravomusic-cmd.json");
    // One too old, one meant for another program, and one whose JSON lacks its last character. Any
    // of them, if obeyed, would skip to B.
    for (const QByteArray& badCommand : {skip(30, RavoSuiteApp::ravoMusic), skip(0, RavoSuiteApp::ravoFader),
             skip(0, RavoSuiteApp::ravoMusic).chopped(1)}) {
        ASSERT_TRUE(suite.write(slot, badCommand));
        postBroadcast(RavoSuiteCommandBus::notificationName(RavoSuiteApp::ravoMusic));
        // The player clears the slot even of a command that it refuses. Waiting for that also
        // keeps the next round from overwriting one not yet looked at.
        EXPECT_TRUE(eventually([&] { return !fileExists(suite.path() / slot); }));
    }
    send(musicSetVolume, "0.25");
    EXPECT_TRUE(eventually([&] { return status().volume == 0.25; }));
    // The volume command came after the three bad ones, so A still being the track shows that none
    // of them was obeyed.
    EXPECT_EQ(status().title, "A");
    send(musicNextTrack);
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing B"));
    send(musicTogglePlayPause);
    EXPECT_TRUE(eventually([&] { return !status().isPlaying; }));
    // The player is paused here, so the position stays at 0 and Previous goes back to A instead of
    // restarting B.
    runTool("playerctl", {"position", "0"});
    send(musicPreviousTrack);
    EXPECT_TRUE(eventually([&] { return status().title == "A"; }));

    EXPECT_EQ(player.endWith(SIGTERM), 0);
    // A quit takes back the status and the tiles, so that other programs do not go on showing a
    // player that has gone.
    EXPECT_FALSE(fileExists(telemetry.baseDirectory() / "ravomusic-live.json"));
    EXPECT_TRUE(listDirectory(telemetry.baseDirectory() / "LiveTiles").empty());
}

} // namespace
} // namespace ravo
