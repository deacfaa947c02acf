/*
 * Checks the status files through which the suite's apps tell each other what they are doing. A
 * publisher writes its status or tile into a shared folder and may announce it; a reader accepts
 * it only if it is recent, complete and from a process that still lives. Out-of-range values are
 * brought into range on the way. The later tests cover the memory summary, which joins the
 * kernel's figures with those of RavoHeadroom, and the short texts made from it. Tests pass the
 * time of reading themselves, so none has to wait for a status to age.
 */
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"

#include "Platform/Base/UserFolders.h"
#include "support/core/Testing.h"

#include <unistd.h>

namespace ravo {
namespace {

using enum RavoSuiteApp;

constexpr Seconds maxAge{18};
constexpr std::int64_t gigabyte = 1'000'000'000;

struct Telemetry : testing::Test {
    TemporaryFolder folder;
    RavoSuiteTelemetryBus bus{folder.path()};
    // The same moment as the timestamp in writeStatus, so statuses written by hand are fresh when
    // read at now.
    Date now = dateFromUnixTime(1'800'000'000);

    // The members are pasted in as raw JSON and must begin with a comma. The sender is this
    // process, so the status does not fail for want of a living publisher.
    void writeStatus(const char* file, const QByteArray& members) {
        folder.write(file,
            R"({"timestamp": "2027-01-15T08:00:00Z", "senderPID": )" + QByteArray::number(getpid()) + members + '}');
    }
};

TEST_F(Telemetry, AStatusIsReadWhileFreshWholeAndItsPublisherLives) {
    RavoMusicLiveStatus status{now + Seconds(0.7), getpid(), "Title", "Artist", "Album", "FLAC", true, -3, 200, 1.7};
    bus.publishMusicStatus(status, false);
    // Reads from 18 seconds before the timestamp, so the limit holds for the future too. The 0.7
    // seconds are dropped, the elapsed time of -3 is raised to 0 and the last value, 1.7, is
    // lowered to 1.
    EXPECT_EQ(bus.readMusicStatus(now - Seconds(18), maxAge),
        (RavoMusicLiveStatus{now, getpid(), "Title", "Artist", "Album", "FLAC", true, 0, 200, 1}));
    EXPECT_FALSE(bus.readMusicStatus(now + Seconds(19), maxAge));

    status.elapsedSeconds = INFINITY;
    bus.publishMusicStatus(status, false);
    EXPECT_TRUE(bus.readMusicStatus(now, maxAge)) << "what cannot be written leaves the last status";
    bus.clearStatus(ravoMusic);
    EXPECT_TRUE(listDirectory(folder.path()).empty());

    // 0 and -1 are no process's own number, and the third belonged to a shell that had ended by
    // the time runTool returned.
    for (const int pid : {0, -1, runTool("sh", {"-c", "echo $$"}).trimmed().toInt()}) {
        bus.publishMusicStatus({now, pid}, false);
        EXPECT_FALSE(bus.readMusicStatus(now, maxAge)) << pid;
    }
    // This status is fresh and its sender lives, but a music status with missing keys is refused
    // as a whole.
    writeStatus("ravomusic-live.json", R"(, "title": "the rest is missing")");
    EXPECT_FALSE(bus.readMusicStatus(now, maxAge));
}

TEST_F(Telemetry, EachSiblingsStatusHasAFileOfItsOwn) {
    bus.publishSensorsStatus({.timestamp = now, .senderPID = getpid(), .gpuTempCelsius = 50, .socTempCelsius = 60});
    bus.publishReaperStatus({.timestamp = now, .senderPID = getpid(), .problematicCount = 2});
    bus.publishZoneStatus({.timestamp = now, .senderPID = getpid(), .remainingSeconds = 7}, false);
    bus.publishAgendaStatus({.timestamp = now, .senderPID = getpid(), .overdueCount = 4}, false);
    bus.publishFaderStatus(
        {now, getpid(), NAN, "DAC",
            {{.isPlayingAudio = true, .volume = 2.5}, {.isPlayingAudio = true, .isMuted = true}, {.isMuted = true}}},
        false);
    for (const QString app : {"sensors", "reaper", "zone", "agenda", "fader"})
        EXPECT_TRUE(fileExists(folder.path() / ("ravo" + app + "-live.json"))) << app.toStdString();

    EXPECT_EQ(bus.readSensorsStatus(now, maxAge).value().headlineTempCelsius(), 60);
    EXPECT_EQ(bus.readReaperStatus(now, maxAge).value().problematicCount, 2);
    EXPECT_EQ(bus.readZoneStatus(now, maxAge).value().remainingSeconds, 7);
    EXPECT_EQ(bus.readAgendaStatus(now, maxAge).value().overdueCount, 4);
    const auto fader = bus.readFaderStatus(now, maxAge).value();
    // A master volume that is not a number reads back as 1, and a channel volume of 2.5 is cut to
    // 2.
    EXPECT_EQ(std::pair(fader.masterVolume, fader.channels.at(0).volume), std::pair(1.0, 2.0));
    // Two channels play but one of them is muted, so one counts as active; the muted count takes
    // in the channel that is not playing.
    EXPECT_EQ(fader.activePlayingCount(), 1);
    EXPECT_EQ(fader.mutedCount(), 2);
}

TEST_F(Telemetry, TimerAndPlannerMayLeaveKeysOutButNotMistypeThem) {
    // The absent mode takes its default, and a null counts as absent. The score of 140 is cut to
    // 100. Progress is 0.8 because 300 seconds are left of 25 minutes: 1 - 300 / 1500.
    writeStatus("ravozone-live.json", R"(, "remainingSeconds": 300, "focusScorePercent": 140, "isBreak": null)");
    const auto timer = bus.readZoneStatus(now, maxAge).value();
    EXPECT_EQ(timer.sessionModeRaw, "pomodoro25");
    EXPECT_EQ(timer.focusScorePercent, 100);
    EXPECT_DOUBLE_EQ(timer.progress(), 0.8);

    writeStatus("ravoagenda-live.json", R"(, "dailyCapacityMinutes": 10)");
    // A capacity of 10 minutes is raised to 30, not refused.
    EXPECT_EQ(bus.readAgendaStatus(now, maxAge).value().dailyCapacityMinutes, 30);
    // A key with the wrong type, or a frame without its height, costs the whole status and not
    // just that key.
    for (const char* members : {R"(, "overdueCount": "2")", R"(, "miniPanelFrame": {"x": 0, "y": 0, "width": 1})"}) {
        writeStatus("ravoagenda-live.json", members);
        EXPECT_FALSE(bus.readAgendaStatus(now, maxAge)) << members;
    }
}

TEST_F(Telemetry, TilesComeByPriorityThenAgeAndABadFileCostsOnlyItself) {
    EXPECT_TRUE(bus.readLiveTiles(now, maxAge).empty());
    // RavoFader has the highest priority but is 30 seconds old and drops out; RavoTray is cleared
    // below. RavoMusic leads with 85, and of the two with 40 the newer one, RavoZone, comes before
    // RavoAgenda.
    const std::tuple<RavoSuiteApp, double, int> published[] = {
        {ravoAgenda, 5, 40}, {ravoFader, 30, 99}, {ravoMusic, 9, 85}, {ravoZone, 1, 40}, {ravoTray, 0, 1}};
    for (const auto& [app, age, priority] : published)
        bus.publishLiveTile(
            {.app = app, .timestamp = now - Seconds(age), .senderPID = getpid(), .progress = 1.7, .priority = priority},
            false);
    bus.clearLiveTile(ravoTray);
    folder.write("LiveTiles/damaged.json", "{");
    // A complete and fresh tile under a hidden name; if it were read, there would be four tiles
    // instead of three.
    folder.write("LiveTiles/.hidden.json", readFile(folder / "LiveTiles/ravozone.json"));

    const auto tiles = bus.readLiveTiles(now, maxAge);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ((std::vector{tiles[0].app, tiles[1].app, tiles[2].app}), (std::vector{ravoMusic, ravoZone, ravoAgenda}));
    // The tile was published without a symbol, so this one was filled in for the app.
    EXPECT_EQ(tiles[0].symbolName, "music.note.list");
    EXPECT_EQ(tiles[0].progress, 1);
}

TEST_F(Telemetry, PeersHearOnlyOfUpdatesThatAskForIt) {
    QStringList heard;
    const auto updates = bus.observeTelemetryUpdates([&] { heard << "update"; });
    const auto hovers = bus.observeZoneDockHover([&](const auto& target) { heard << target.value_or("nowhere"); });
    // Music is published without a notice, while the sensors' status is announced by default and
    // gives the only "update".
    bus.publishMusicStatus({}, false);
    bus.publishSensorsStatus({});
    bus.postZoneDockHoverTarget("Mini");
    // The folder is a plain file, so nothing can be written, and a tile that was not stored is not
    // announced even when asked for.
    RavoSuiteTelemetryBus(folder.write("unwritable", "")).publishLiveTile({}, true);
    bus.postZoneDockHoverTarget("studio");
    // "studio" is posted last and serves as the end mark. "Mini" is no known target and arrives as
    // an empty one, heard as "nowhere".
    ASSERT_TRUE(eventually([&] { return heard.contains("studio") && heard.size() >= 3; }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre("nowhere", "update", "studio"));
}

TEST(DockTarget, NeedsTheCentreOrEnoughOverlap) {
    const auto detect = RavoSuiteTelemetryBus::detectDockDropTarget;
    const QRectF target(0, 0, 500, 500);
    // Both targets contain the window's centre; the mini one is preferred.
    EXPECT_EQ(detect({10, 10, 100, 100}, target, target), "mini");
    // The centre at x = 528 lies outside the target, so overlap decides: 22 of 100 points across
    // are enough, and the 21 of the next case are not.
    EXPECT_EQ(detect({478, 0, 100, 100}, {}, target), "studio");
    EXPECT_FALSE(detect({479, 0, 100, 100}, {}, target));
    // This window lies wholly inside the target but is only one point wide, too thin to count.
    EXPECT_FALSE(detect({10, 10, 1, 100}, target, target));
}

TEST_F(Telemetry, MemorySummaryIsTheKernelsUnlessTheToolIsRunning) {
    // The kernel gives this figure in units of 1024 bytes.
    const auto total = runTool("awk", {"/^MemTotal:/ { print $2 }", "/proc/meminfo"}).trimmed().toLongLong() * 1024;
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // The sizes are chosen to overflow: the largest value plus 1 has to stop at the largest value
    // and not wrap to a negative one.
    bus.publishHeadroomStatus({.timestamp = now,
                                  .senderPID = getpid(),
                                  .physicalUsedBytes = 7,
                                  .diskPoolVirtualBytes = most,
                                  .diskPoolActualDiskBytes = 5,
                                  .sparseDiskVirtualBytes = 1,
                                  .ramDiskTotalBytes = most},
        false);
    const auto status = bus.readHeadroomStatus(now, maxAge).value();
    EXPECT_EQ(status.totalVirtualPoolCapacityBytes(), most);
    EXPECT_EQ(status.totalVirtualDiskActualBytes(), 5);

    // No age limit is passed here, so the bus applies its own: 17 seconds still count as running
    // and 19 do not. The tool's 7 used bytes replace the kernel's figure while it runs; the total
    // is the kernel's in both cases.
    const auto withTool = bus.readVirtualMemorySummary(now + Seconds(17));
    EXPECT_TRUE(withTool.isRavoHeadroomRunning);
    EXPECT_EQ(withTool.physicalTotalBytes, total);
    EXPECT_EQ(withTool.physicalUsedBytes, 7);
    EXPECT_EQ(withTool.totalEffectiveMemoryCapacityBytes(), most);
    EXPECT_EQ(withTool.totalEffectiveUsedBytes(), most);

    const auto alone = bus.readVirtualMemorySummary(now + Seconds(19));
    EXPECT_FALSE(alone.isRavoHeadroomRunning);
    EXPECT_EQ(alone.physicalTotalBytes, total);
    EXPECT_THAT(alone.physicalUsedPercent(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
}

TEST_F(Telemetry, KernelFiguresAreReadFromProc) {
    // Without any swap listed, swap counts as encrypted; the plain swap file below turns this to
    // false.
    EXPECT_TRUE(readMemoryStatistics(folder.path()).swapEncrypted);
    folder.write(
        "proc/meminfo", "MemTotal: 100 kB\nMemAvailable:  60 kB\nSwapTotal: 8 kB\nSwapFree: 5 kB\nZswap: 2 kB\n");
    folder.write("proc/swaps", "Filename\tType\n" + folder.write("swapfile", "").bytes() + "\tfile\n");
    folder.write("proc/pressure/memory", "some avg10=12.50 avg60=0\nfull avg10=3.00 avg60=0\n");
    const auto summary = RavoVirtualMemorySummary::from(readMemoryStatistics(folder.path()), MountedSparseDisks());
    // Each kB is 1024 bytes: 100 in total give 102400, 100 - 60 in use give 40960, and 8 - 5 of
    // swap in use give 3072. The warning comes from the pressure file.
    EXPECT_EQ(summary, (RavoVirtualMemorySummary{102'400, 40'960, 2048, 8192, 3072, 0, false, "warning"}));
}

TEST_F(Telemetry, AMountedImageCountsOnceAndAnUnmountedOneNotAtAll) {
    createDirectories(cachesDirectory() / "RavoHeadroom/Pools/A.sparsebundle");
    qputenv("XDG_DATA_HOME", folder.path().bytes());
    // The folder's path has a leading space in the settings, which must be trimmed for the images
    // below to be found.
    folder.write("RavoHeadroom/config.json", R"({"customPoolDirectory": " )" + (folder / "pool").bytes() + "\"}");
    // Image A lies in both pool folders and counts once, B is found despite the capitals in its
    // ending, and C has no folder under media and so is not mounted.
    for (const char* name : {"pool/A.sparsebundle", "pool/B.SparseBundle", "pool/C.sparsebundle", "media/A", "media/B"})
        createDirectories(folder / name);
    const auto disks = detectMountedRavoHeadroomSparseDisks({folder / "media"});
    EXPECT_EQ(disks.names, (QStringList{"A", "B"}));
    // The mount points are ordinary folders here, so each reports the capacity of the volume that
    // holds the test's folder.
    EXPECT_EQ(disks.capacityBytes, 2 * volumeCapacity(folder.path()).value().totalBytes);
}

TEST(MemorySummary, TextsShowWhatIsInUse) {
    // Pool space adds to the capacity but not to the use: 512 MB of swap beside a 1 GB pool gives
    // "512.0 MB / 1.51 GB". A RAM disk counts as used in full. With nothing in use the token shows
    // the capacity, as in "12G", and when more swap is used than the total says, the total is
    // raised to match.
    const std::pair<RavoVirtualMemorySummary, const char*> cases[] = {
        {{}, "0 B|0G|"},
        {{.swapTotalBytes = 12 * gigabyte}, "0 B / 12.00 GB|12G|Swap 0 B / 12.00 GB"},
        {{.swapUsedBytes = 150 * gigabyte}, "150.00 GB / 150.00 GB|150G|Swap 150.00 GB"},
        {{.swapUsedBytes = 512'000'000, .activeDiskPoolCount = 1, .diskPoolVirtualBytes = gigabyte},
            "512.0 MB / 1.51 GB|512M|Pool 1.00 GB + Swap 512.0 MB"},
        {{.swapTotalBytes = gigabyte, .mountedRAMDiskCount = 1, .ramDiskTotalBytes = 3 * gigabyte / 2},
            "1.50 GB / 2.50 GB|1.5G|RAMDisk 1.50 GB"},
    };
    for (const auto& [summary, texts] : cases)
        EXPECT_EQ(summary.virtualSpaceUsageText() + '|' + summary.compactVirtualUsedToken() + '|'
                + summary.compactBadgeText(),
            texts);
}

} // namespace
} // namespace ravo
