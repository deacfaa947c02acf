#pragma once

#include "Platform/Base/Text.h"
#include "RavoMusicCore/Engine/MusicPlaybackEngine.h"
#include "support/audio/RecordingSink.h"
#include "support/audio/TestSound.h"
#include "support/core/ManualClock.h"
#include "support/core/TestFiles.h"

namespace ravo {

/// An engine at full volume with a queue of tracks, and a log of what it reports.
class EngineFixture : public testing::Test {
protected:
    EngineFixture(std::unique_ptr<AudioSink> sink, Clock& clock) : engine(std::move(sink), clock, artworkCache) {
        engine.setVolume(1);
        engine.onStateChanged = [this](PlaybackState state) { events << rawValue(state); };
        engine.onError = [this](const QString& text) { events << text; };
        engine.onOpenFailed = [this](const TrackPtr& track, const QString& reason) {
            events << "unopened " + track->title + ": " + reason;
        };
        engine.onTrackFinished = [this](const TrackPtr& track) { events << "finished " + track->title; };
        engine.onGaplessTransitioned = [this](const TrackPtr& track) { events << "joined " + track->title; };
        engine.onRemoteNext = [this] { events << "next"; };
        engine.onRemoteVolume = [this](float volume) { events << formatText("volume {}", volume); };
        engine.onRemotePrevious = [this] { events << "previous"; };
        engine.onNextTrackProvider = [this] { return queue.value(queue.indexOf(engine.currentTrack()) + 1); };
    }

    /// Adds a track, titled like its file without the extension, to the queue.
    TrackPtr enqueue(const TestSound& sound, const char* name, const std::function<void(AudioTrack&)>& edit = {}) {
        AudioTrack track;
        track.id = makeUuid();
        track.url = sound.write(folder / name);
        track.title = track.url.stem().text();
        track.duration = static_cast<double>(sound.frameCount()) / sound.format.sampleRate;
        if (edit)
            edit(track);
        queue.append(makeTrack(std::move(track)));
        return queue.last();
    }

    /// Cuts `sound` into the tracks a, b and c at odd frames.
    void enqueueAlbum(const TestSound& sound, const QByteArray& extension) {
        const std::size_t firstCut = sound.frameCount() / 3 | 1;
        const std::size_t secondCut = (firstCut * 2 + 500) | 1;
        enqueue(sound.slice(0, firstCut), "a." + extension);
        enqueue(sound.slice(firstCut, secondCut), "b." + extension);
        enqueue(sound.slice(secondCut), "c." + extension);
    }

    /// Waits for that event, and returns it with those before it.
    QStringList eventsUpTo(const QString& last) {
        EXPECT_TRUE(eventually([&] { return events.contains(last); }))
            << last.toStdString() << " is not among " << events.join(", ").toStdString();
        return takeEvents();
    }
    QStringList takeEvents() { return std::exchange(events, {}); }

    void start(const TrackPtr& track, double startAt = 0) {
        events.clear();
        engine.play(track, startAt);
        eventsUpTo("playing");
    }

    [[nodiscard]] bool arms(const TrackPtr& track) {
        return eventually([&] { return engine.gaplessArmedTrackID() == track->id; });
    }

    TemporaryFolder folder;
    ArtworkDiskCache artworkCache{folder / "artwork"};
    QList<TrackPtr> queue;
    QStringList events;
    MusicPlaybackEngine engine;
};

struct ManualParts {
    ManualClock clock;
    /// The engine owns it.
    RecordingSink* sink = new RecordingSink;
};

/// The same, with time and sound advanced by the test.
class ManualEngineFixture : protected ManualParts, public EngineFixture {
protected:
    ManualEngineFixture() : EngineFixture(std::unique_ptr<AudioSink>(sink), clock) {}
};

} // namespace ravo
