/*
 * Publishes player reports through a PlayerSuiteLink and reads them back from the shared telemetry
 * bus, as another app would see them. The link and the reads use the same manual clock, so the age
 * of a tile changes only when a test moves the time. Files are written on another thread: the link
 * tests read after the link is gone or withdrawn, while the tests with a whole player poll until
 * the tile appears.
 */
#include "Platform/Base/Files.h"
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"
#include "RavoMusicApp/ViewModels/PlayerSuiteLink.h"
#include "support/core/ManualClock.h"
#include "support/core/Testing.h"
#include "support/player/TestPlayer.h"

#include <filesystem>

namespace ravo {
namespace {

using Report = PlayerSuiteLink::Report;
using Tone = RavoLiveActivityTile::Tone;

struct SuiteLink : testing::Test {
    ManualClock clock;
    const RavoSuiteTelemetryBus& bus = RavoSuiteTelemetryBus::shared();
    const TrackPtr song = makeTrack({.title = "Song",
        .artist = "Nina",
        .duration = 185,
        .sampleRate = 44100,
        .bitDepth = 16,
        .codec = AudioCodecKind::flac});

    /// Publishes through a link of its own, and waits until the files are written.
    void publishOnce(const Report& report) { PlayerSuiteLink(clock).publish(report, true); }
    RavoLiveActivityTile tile() const { return bus.readLiveTiles(clock.now(), Seconds(60)).at(0); }
    std::optional<RavoMusicLiveStatus> status() const { return bus.readMusicStatus(clock.now(), Seconds(60)); }
};

TEST_F(SuiteLink, TheTileAndTheStatusSayWhatPlays) {
    // The expected texts follow from these numbers: 62 s is 01:02, 185 s is 03:05, and 62 / 185 is
    // about 0.335. The volume of 1.7 is out of range and must be published as 1.
    publishOnce({.track = song, .isPlaying = true, .elapsed = 62, .duration = 185, .volume = 1.7});
    EXPECT_EQ(tile().titleEN, "Song");
    EXPECT_EQ(tile().titleTR, "Song");
    EXPECT_EQ(tile().primaryMetric, "Nina");
    EXPECT_EQ(tile().secondaryMetric, "FLAC 44.1 kHz · 01:02/03:05");
    EXPECT_NEAR(tile().progress.value_or(0), 0.335, 0.001);
    EXPECT_EQ(std::tuple(tile().symbolName, tile().tone, tile().priority), std::tuple("waveform", Tone::active, 85));
    ASSERT_TRUE(status());
    EXPECT_EQ(std::tuple(status()->title, status()->artist, status()->album, status()->qualityBadge),
        std::tuple("Song", "Nina", "Unknown Album", "FLAC 44.1 kHz"));
    EXPECT_EQ(std::tuple(status()->isPlaying, status()->elapsedSeconds, status()->volume), std::tuple(true, 62, 1));

    // A duration of 0 must give a progress of 0, not a division by zero. The idle tile further
    // down has no progress at all.
    publishOnce({.track = song, .elapsed = 62, .duration = 0});
    EXPECT_EQ(std::tuple(tile().symbolName, tile().tone, tile().priority),
        std::tuple("pause.circle.fill", Tone::neutral, 40));
    EXPECT_EQ(tile().progress, 0);
    EXPECT_FALSE(status()->isPlaying);

    publishOnce({.libraryTrackCount = 0, .outputName = "Studio DAC"});
    EXPECT_EQ(std::tuple(tile().titleEN, tile().titleTR, tile().primaryMetric),
        std::tuple("RavoMusic Ready", "RavoMusic Hazır", "0 tracks"));
    EXPECT_EQ(tile().secondaryMetric, "Studio DAC");
    EXPECT_FALSE(tile().progress);
    EXPECT_EQ(
        std::tuple(tile().symbolName, tile().tone, tile().priority), std::tuple("music.note.list", Tone::neutral, 30));
    // An idle report must leave no status file behind, even though the two reports before it had a
    // song.
    EXPECT_FALSE(fileExists(bus.baseDirectory() / "ravomusic-live.json"));
}

TEST_F(SuiteLink, TicksRewriteTheTileAtMostEveryTwoSecondsAndNothingAfterTheWithdrawal) {
    const auto at = [&](double elapsed) {
        return Report{.track = song, .isPlaying = true, .elapsed = elapsed, .duration = 185};
    };
    {
        PlayerSuiteLink link(clock);
        // The forced publish writes 62 at once and starts the two seconds. 63 and 64 come after 0
        // and 1.9 s and are held back, 65 comes at 2.0 s and is written, and 66 falls into the
        // next wait, so the tile ends at 01:05.
        link.publish(at(62), true);
        link.publish(at(63), false);
        clock.advance(Seconds(1.9));
        link.publish(at(64), false);
        clock.advance(Seconds(0.1));
        link.publish(at(65), false);
        link.publish(at(66), false);
    }
    EXPECT_EQ(tile().secondaryMetric, "FLAC 44.1 kHz · 01:05/03:05");

    PlayerSuiteLink link(clock);
    link.publish(at(70), true);
    link.withdraw();
    // Even a forced publish must not bring the tile back after the withdrawal, and withdrawing
    // twice must do no harm.
    link.publish(at(71), true);
    link.withdraw();
    EXPECT_TRUE(bus.readLiveTiles(clock.now(), Seconds(60)).empty());
    EXPECT_FALSE(status());
}

struct PlayerTile : testing::Test, TestPlayer {
    /// Once the file says so: it is written on another thread.
    bool tileReads(const QString& metric) const {
        // The list is empty until the first tile is written, so that is checked before the first
        // element is read.
        const auto tiles = RavoSuiteTelemetryBus::shared().readLiveTiles(clock.now(), Seconds(60));
        return !tiles.empty() && tiles[0].titleEN == "RavoMusic Ready" && tiles[0].primaryMetric == metric;
    }
};

TEST_F(PlayerTile, TheIdleTileCountsTheLibraryAfterEachScan) {
    writeSong("a.flac");
    const FilePath gone = writeSong("b.mp3");
    start();
    EXPECT_EQ(model->tracks().size(), 2);
    EXPECT_TRUE(eventually([&] { return tileReads("2 tracks"); }));

    std::filesystem::remove(gone.c_str());
    model->rescanLibrary();
    settle();
    EXPECT_TRUE(eventually([&] { return tileReads("1 tracks"); }));
}

} // namespace
} // namespace ravo
