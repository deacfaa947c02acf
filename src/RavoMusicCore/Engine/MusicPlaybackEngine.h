#pragma once

#include "Platform/Audio/AudioGraph.h"
#include "Platform/Base/Debouncer.h"
#include "RavoMusicCore/Engine/GaplessChain.h"
#include "RavoMusicCore/Engine/NowPlayingPublisher.h"
#include "RavoMusicCore/Engine/PlaybackState.h"
#include "RavoMusicCore/Engine/SpectrumTapBridge.h"
#include "RavoMusicCore/Models/EQConfiguration.h"

namespace ravo {

/// Plays one track at a time on the default output, and reports through its callbacks. No operation fails towards
/// its caller. Main thread only, which is also where the callbacks run; they may call the engine.
class MusicPlaybackEngine {
public:
    /// Plays through PipeWire, which is not needed before the first track.
    MusicPlaybackEngine();
    explicit MusicPlaybackEngine(std::unique_ptr<AudioSink> sink, Clock& clock = Clock::system(),
        ArtworkDiskCache& artworkCache = ArtworkDiskCache::shared());
    ~MusicPlaybackEngine();

    /// After a start, pause, resume, stop, natural end or failure, even if the state is the same. Never for a seek.
    std::function<void(PlaybackState)> onStateChanged;
    std::function<void(double currentTime, double duration)> onProgressUpdated;
    std::function<void(const SpectrumFrame&)> onSpectrumUpdated;
    /// The track has ended with no successor armed. What plays next is up to the caller.
    std::function<void(const TrackPtr&)> onTrackFinished;
    /// The armed successor has become the current track.
    std::function<void(const TrackPtr&)> onGaplessTransitioned;
    std::function<void()> onRemoteNext;
    std::function<void()> onRemotePrevious;
    /// A remote control asks for this volume, from 0 to 1. It is the caller's to apply, as its own control would.
    std::function<void(float)> onRemoteVolume;
    /// The track that would follow the current one, or null. Must not change the queue.
    std::function<TrackPtr()> onNextTrackProvider;
    /// In English.
    std::function<void(const QString&)> onError;
    /// In place of onError, when the file of the track asked for could not be opened, as when it has gone; with the
    /// reason in English, which does not name the file.
    std::function<void(const TrackPtr&, const QString& reason)> onOpenFailed;

    PlaybackState state() const { return m_state; }
    /// The track being played or last asked for; null before the first.
    const TrackPtr& currentTrack() const { return m_currentTrack; }
    /// As last reported, in seconds.
    double currentTime() const { return m_currentTime; }
    double duration() const { return m_duration; }
    std::optional<Uuid> gaplessArmedTrackID() const { return m_gapless.armedTrackID(); }
    /// What the desktop is being shown.
    const NowPlayingCenter& nowPlaying() const { return m_nowPlaying.center(); }

    /// Falls silent at once and opens the file in the background. The state changes only when that is done.
    void play(TrackPtr track, double startAt = 0);
    void pause();
    void resume();
    void togglePlayPause();
    void stop();
    /// Leaves the engine paused unless it was playing. Does nothing while no file is open.
    void seek(double seconds);

    /// Takes the current track's new record, so that a restart finds a renamed file. Ignores any other track.
    void updateTrack(const TrackPtr& track);
    /// To be called whenever what follows the current track may have changed.
    void refreshGaplessPreload();
    bool gaplessEnabled() const { return m_gaplessEnabled; }
    /// Switching off leaves an armed successor in place.
    void setGaplessEnabled(bool isEnabled);

    float volume() const { return m_volume; }
    /// Clamped to 0…1.
    void setVolume(float volume);
    const EQConfiguration& eqConfiguration() const { return m_eqConfiguration; }
    void setEQConfiguration(EQConfiguration configuration);

    void setSpectrumEnabled(bool isEnabled);
    /// Progress every 0.2 s instead of every 2 s.
    void setHighFrequencyProgressEnabled(bool isEnabled);

    /// Stops and gives up the output. No spectrum frame follows.
    void shutdown();

private:
    RemoteCommands remoteCommands();
    void finishStartingPlayback(std::shared_ptr<AudioDecoder> file, double startAt);
    void makeCurrent(OpenTrack opened);
    void scheduleFrom(double seconds);
    bool startOutput(const char* errorPrefix);
    void dropSchedule();
    void beginSounding();
    /// Without telling the desktop, since a rest may be no more than a change of track.
    void comeToRest(PlaybackState state);
    void failPlayback(const std::exception& error);
    /// Stops after a failure to start, and runs `report`.
    void stopFailed(const std::function<void()>& report);
    /// Runs the callbacks of a stop that they may turn into a change of track, and tells the desktop of the stop only
    /// if they did not: a client would otherwise see the player stop, and forget its track, at every change.
    void showRestUnlessRestarted(bool forgetsTrack, const std::function<void()>& callbacks);
    void handleSegmentCompletion();
    void handleConfigurationChange();

    double computeCurrentTime() const;
    void startProgressTimer();
    void reportProgress();
    void installSpectrumTapIfNeeded();
    void updateNowPlayingInfo();

    PlaybackState m_state = PlaybackState::stopped;
    TrackPtr m_currentTrack;
    std::shared_ptr<AudioDecoder> m_currentFile;
    double m_currentTime = 0;
    double m_duration = 0;

    bool m_gaplessEnabled = true;
    float m_volume = 0.85f;
    EQConfiguration m_eqConfiguration;
    bool m_isSpectrumEnabled = true;
    bool m_isHighFrequencyProgressEnabled = true;
    bool m_isShutDown = false;
    /// Counts the calls of play().
    std::uint64_t m_startCount = 0;

    /// Before the graph, whose tap calls it.
    SpectrumTapBridge m_spectrumBridge;
    AudioGraph m_graph;
    /// Not the shared pool, where a track would have to wait for a library scan.
    WorkQueue m_fileOpener;
    Task m_opening;
    GaplessChain m_gapless;
    Timer m_progressTimer;
    Debouncer m_restart;
    NowPlayingPublisher m_nowPlaying;
};

} // namespace ravo
