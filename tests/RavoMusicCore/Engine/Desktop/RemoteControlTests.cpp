#include "../EngineFixture.h"
#include "Platform/Base/Files.h"

#include <QBuffer>
#include <QProcess>

namespace ravo {
namespace {

using testing::ElementsAre;

class RemoteControl : public ManualEngineFixture {
protected:
    /// The engine answers from the event loop, which has to run meanwhile.
    static QString playerctl(const QStringList& arguments) {
        QProcess process;
        process.start("playerctl", QStringList{"--player=RavoMusic"} + arguments);
        EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }));
        EXPECT_NE(process.error(), QProcess::FailedToStart);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    TrackPtr enqueueWithCover(const char* name, Qt::GlobalColor color) {
        QImage cover(840, 840, QImage::Format_RGB32);
        cover.fill(color);
        QBuffer png;
        cover.save(&png, "PNG");
        return enqueue(TestSound::noise(4 * 8000, {8000}), name,
            [&](AudioTrack& track) { track.artworkCacheKey = artworkCache.store(png.data()); });
    }

    FilePath shownCover() {
        EXPECT_TRUE(eventually([&] { return !engine.nowPlaying().item()->artwork.isNull(); }));
        return FilePath::fromUrl(playerctl({"metadata", "mpris:artUrl"}).toUtf8()).value_or(FilePath());
    }
};

TEST_F(RemoteControl, ShowsTheTrackItsPositionAndTheState) {
    engine.setGaplessEnabled(false);
    start(enqueue(TestSound::noise(4 * 8000, {8000}), "a.flac", [](AudioTrack& track) {
        track.title = QString::fromUtf8("Şarkı\0!", 9);
        track.artist = "   ";
        track.album = "Album";
    }));
    sink->pullSeconds(1.5);
    const QStringList show = {"metadata", "--format", "{{status}}|{{title}}|{{artist}}|{{album}}|{{mpris:length}}"};
    EXPECT_EQ(playerctl(show), "Playing|Şarkı !|Unknown Artist|Album|4000000");
    EXPECT_NEAR(playerctl({"position"}).toDouble(), 1.5, 0.4);

    sink->pullToEnd();
    EXPECT_EQ(playerctl({"status"}), "Stopped");
    EXPECT_EQ(playerctl({"metadata", "album"}), "Album");
    engine.stop();
    EXPECT_EQ(playerctl({"metadata", "album"}), "");
}

TEST_F(RemoteControl, EachCoverHasOneUrlAndALateOneIsDropped) {
    const TrackPtr red = enqueueWithCover("red.flac", Qt::red);
    const TrackPtr blue = enqueueWithCover("blue.flac", Qt::blue);
    const TrackPtr green = enqueueWithCover("green.flac", Qt::green);

    start(red);
    const FilePath redFile = shownCover();
    const QImage shown(redFile.text());
    EXPECT_EQ(shown.width(), 420);
    EXPECT_GT(qRed(shown.pixel(9, 9)), 240);

    start(blue);
    EXPECT_NE(shownCover(), redFile);
    start(red);
    EXPECT_EQ(shownCover(), redFile);
    EXPECT_EQ(listDirectory(redFile.parent()).size(), 1);

    engine.onStateChanged = [this](PlaybackState state) {
        events << rawValue(state);
        if (state == PlaybackState::playing)
            engine.stop();
    };
    start(green);
    artworkCache.image(*green->artworkCacheKey, 420);
    EXPECT_EQ(playerctl({"metadata", "mpris:artUrl"}), "");
    EXPECT_FALSE(engine.nowPlaying().item());
}

TEST_F(RemoteControl, DrivesTheTransport) {
    start(enqueue(TestSound::noise(40 * 8000, {8000}), "a.flac"));
    for (const char* command : {"play", "pause", "pause", "play", "play-pause", "play-pause", "next", "previous"})
        playerctl({command});
    EXPECT_THAT(takeEvents(), ElementsAre("paused", "playing", "paused", "playing", "next", "previous"));

    playerctl({"position", "30"});
    EXPECT_EQ(engine.currentTime(), 30);
    playerctl({"position", "12-"});
    EXPECT_EQ(engine.currentTime(), 18);
    playerctl({"position", "60+"});
    playerctl({"stop"});
    playerctl({"play"});
    EXPECT_THAT(eventsUpTo("playing"), ElementsAre("next", "stopped", "playing"));
    EXPECT_EQ(engine.currentTime(), 0);
}

TEST_F(RemoteControl, TellsClientsThatAreListening) {
    start(enqueue(TestSound::noise(40 * 8000, {8000}), "a.flac"));
    QProcess follower;
    follower.start("playerctl", {"--follow", "metadata", "--format", "{{status}} {{title}} {{duration(position)}}"});
    QByteArray printed;
    const auto prints = [&](const char* line) {
        return eventually([&] { return (printed += follower.readAll()).contains(line); });
    };

    EXPECT_TRUE(prints("Playing a"));
    engine.pause();
    EXPECT_TRUE(prints("Paused a"));
    engine.seek(35);
    EXPECT_TRUE(prints("Paused a 0:35"));
    engine.play(enqueue(TestSound::noise(8000, {8000}), "b.flac"));
    EXPECT_TRUE(prints("Playing b"));
    follower.kill();
    follower.waitForFinished();
}

} // namespace
} // namespace ravo
