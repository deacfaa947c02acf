/*
 * Controls the engine from outside through the desktop's media player interface, with playerctl
 * and dbus-send as real clients. Their requests reach the engine through the event loop and show
 * up as its state or in the fixture's event log, and what the engine publishes is read back from
 * their output. Time and sound move only when a test advances them, so positions can be compared
 * exactly after a seek.
 */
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
        return ask("playerctl", QStringList{"--player=RavoMusic"} + arguments);
    }
    static QString ask(const QString& client, const QStringList& arguments) {
        QProcess process;
        process.start(client, arguments);
        // Waiting with QProcess::waitForFinished would block the event loop, and the client would
        // wait for an answer that cannot come.
        EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }));
        // A client that could not start is not running either, so the wait alone would not notice
        // a missing program.
        EXPECT_NE(process.error(), QProcess::FailedToStart);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    TrackPtr enqueueWithCover(const char* name, Qt::GlobalColor color) {
        // Twice as wide as the 420 pixels at which the cover is published, so that scaling shows.
        QImage cover(840, 840, QImage::Format_RGB32);
        cover.fill(color);
        QBuffer png;
        cover.save(&png, "PNG");
        return enqueue(TestSound::noise(4 * 8000, {8000}), name,
            [&](AudioTrack& track) { track.artworkCacheKey = artworkCache.store(png.data()); });
    }

    FilePath shownCover() {
        // The artwork arrives some time after the track starts, and its URL is only of use after
        // that. A track must be current, since the item is used without a check.
        EXPECT_TRUE(eventually([&] { return !engine.nowPlaying().item()->artwork.isNull(); }));
        return FilePath::fromUrl(playerctl({"metadata", "mpris:artUrl"}).toUtf8()).value_or(FilePath());
    }
};

TEST_F(RemoteControl, ShowsTheTrackItsPositionAndTheState) {
    engine.setGaplessEnabled(false);
    const TrackPtr track = enqueue(TestSound::noise(4 * 8000, {8000}), "a #1 100%.flac", [](AudioTrack& track) {
        // The length is given because the text holds a zero byte, at which it would otherwise end:
        // seven bytes for the word, the zero and the exclamation mark make nine. Clients see a
        // space in its place, and the blank artist becomes "Unknown Artist".
        track.title = QString::fromUtf8("Şarkı\0!", 9);
        track.artist = "   ";
        track.album = "Album";
    });
    start(track);
    sink->pullSeconds(1.5);
    const QStringList show = {
        "metadata", "--format", "{{status}}|{{title}}|{{artist}}|{{album}}|{{mpris:length}}|{{xesam:url}}"};
    const QString url = QString::fromLatin1(track->url.url());
    EXPECT_THAT(url.toStdString(), testing::EndsWith("/a%20%231%20100%25.flac"));
    EXPECT_EQ(playerctl(show), "Playing|Şarkı !|Unknown Artist|Album|4000000|" + url);
    EXPECT_NEAR(playerctl({"position"}).toDouble(), 1.5, 0.4);

    // A track that has played out remains on show as stopped, whereas stop() clears it.
    sink->pullToEnd();
    EXPECT_EQ(playerctl({"status"}), "Stopped");
    EXPECT_EQ(playerctl({"metadata", "xesam:url"}), url);
    engine.stop();
    EXPECT_EQ(playerctl({"metadata", "--format", "{{album}}{{xesam:url}}"}), "");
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
    // Only the current cover stays on disk, though two have been shown.
    EXPECT_EQ(listDirectory(redFile.parent()).size(), 1);

    // Stops from within the report that green plays, so that a cover arriving late finds no track
    // to belong to. The handler must still log the state, because start() waits for "playing".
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
    // Eight commands give six events, as play while playing and pause while paused change nothing.
    // Next and previous are only reported, so the same track stays current.
    for (const char* command : {"play", "pause", "pause", "play", "play-pause", "play-pause", "next", "previous"})
        playerctl({command});
    EXPECT_THAT(takeEvents(), ElementsAre("paused", "playing", "paused", "playing", "next", "previous"));

    playerctl({"position", "30"});
    EXPECT_EQ(engine.currentTime(), 30);
    playerctl({"position", "12-"});
    EXPECT_EQ(engine.currentTime(), 18);
    // Past the end, and for a track that is not the current one, the protocol asks for nothing to happen.
    playerctl({"position", "41"});
    // Asks for 5,000,000 microseconds, which is 5 seconds, but names another track, so the
    // position stays at 18.
    ask("dbus-send",
        {"--session", "--print-reply", "--dest=org.mpris.MediaPlayer2.RavoMusic", "/org/mpris/MediaPlayer2",
            "org.mpris.MediaPlayer2.Player.SetPosition", "objpath:/com/quenlo/ravomusic/track/_00", "int64:5000000"});
    EXPECT_EQ(engine.currentTime(), 18);
    // 18 + 60 lies past the end at 40 seconds. Unlike the absolute position above, a relative move
    // that far counts as a request for the next track.
    playerctl({"position", "60+"});
    playerctl({"stop"});
    playerctl({"play"});
    EXPECT_THAT(eventsUpTo("playing"), ElementsAre("next", "stopped", "playing"));
    EXPECT_EQ(engine.currentTime(), 0);
}

TEST_F(RemoteControl, ShowsTheVolumeAndPassesOnAClientsChange) {
    engine.setVolume(0.25f);
    EXPECT_EQ(playerctl({"volume"}), "0.250000");
    QProcess follower;
    follower.start("playerctl", {"--player=RavoMusic", "--follow", "volume"});
    QByteArray printed;
    // Output may come in pieces, so it is gathered until the number appears whole.
    EXPECT_TRUE(eventually([&] { return (printed += follower.readAll()).contains("0.250000"); }));
    engine.setVolume(0.5f);
    EXPECT_TRUE(eventually([&] { return (printed += follower.readAll()).contains("0.500000"); }));
    follower.kill();
    follower.waitForFinished();

    // What the client asks for is the caller's to apply; a number past either end asks for that end.
    for (const char* volume : {"0.7", "1.5", "0.1-"})
        playerctl({"volume", volume});
    EXPECT_TRUE(eventually([&] { return events.size() == 3; }));
    // The last is 0.5 - 0.1 = 0.4 and not 0.9, because the fixture only logs the requests and the
    // engine stays at 0.5.
    EXPECT_THAT(takeEvents(), ElementsAre("volume 0.7", "volume 1", "volume 0.4"));
    EXPECT_EQ(engine.volume(), 0.5f);
}

TEST_F(RemoteControl, TellsClientsThatAreListening) {
    const TrackPtr first = enqueue(TestSound::noise(40 * 8000, {8000}), "a.flac");
    start(first);
    QProcess follower;
    follower.start(
        "playerctl", {"--follow", "metadata", "--format", "{{status}} {{title}} {{duration(position)}} {{xesam:url}}"});
    QByteArray printed;
    // Earlier output is kept, so each line waited for has to differ from those already printed, or
    // an old one would satisfy the wait.
    const auto prints = [&](const QByteArray& line) {
        return eventually([&] { return (printed += follower.readAll()).contains(line); });
    };

    EXPECT_TRUE(prints("Playing a"));
    engine.pause();
    EXPECT_TRUE(prints("Paused a"));
    // Seeking while paused must be announced too, for the clock does not move by itself and the
    // follower would stay at the old position.
    engine.seek(35);
    EXPECT_TRUE(prints("Paused a 0:35 " + first->url.url()));
    const TrackPtr second = enqueue(TestSound::noise(8000, {8000}), "b.flac");
    engine.play(second);
    EXPECT_TRUE(prints("Playing b 0:00 " + second->url.url()));
    follower.kill();
    follower.waitForFinished();
}

} // namespace
} // namespace ravo
