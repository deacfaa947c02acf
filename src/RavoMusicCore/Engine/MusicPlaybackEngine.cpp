/*
 * Plays one current track through the audio graph and reports state, progress and failures through
 * callbacks. play() has the file opened on the opener's threads; finishStartingPlayback() then
 * schedules it, starts the sound and announces it. Pausing, stopping, failing and reaching the end
 * all go through comeToRest(). While a track plays, its successor may be armed, and
 * handleSegmentCompletion() takes that over without a new start. m_currentFile is empty from
 * play() until the file is open, which seek() and resume() test for.
 */
#include "RavoMusicCore/Engine/MusicPlaybackEngine.h"

#include "Platform/Audio/PipeWireSink.h"
#include "Platform/AudioFile/AudioDecoder.h"
#include "Platform/Base/Numbers.h"

namespace ravo {

namespace {

constexpr Seconds fastProgressInterval{0.2};
constexpr Seconds slowProgressInterval{2};
constexpr Seconds restartDelay{0.16};
/// A start or a seek stays this far from the end, so that there is something left to play.
constexpr double endMarginSeconds = 0.05;
/// One file on a slow drive must not hold up the next.
constexpr int fileOpenerThreads = 4;

/// Not-a-number gives 0.
template <typename Real>
Real clampedUpTo(Real value, Real limit) {
    // A limit of zero or less gives 0 as well: a track of 0.03 seconds less the end margin of 0.05
    // leaves -0.02, and so starts at 0.
    return value > 0 && limit > 0 ? std::min(value, limit) : 0;
}

// Does nothing for a callback that is not set. The arguments are copies, so a callback that calls
// back into the engine and replaces m_currentTrack does not change what it was handed.
template <typename Callback, typename... Arguments>
void notify(const Callback& callback, Arguments... arguments) {
    if (callback)
        callback(arguments...);
}

} // namespace

MusicPlaybackEngine::MusicPlaybackEngine() : MusicPlaybackEngine(std::make_unique<PipeWireSink>()) {}

MusicPlaybackEngine::MusicPlaybackEngine(std::unique_ptr<AudioSink> sink, Clock& clock, ArtworkDiskCache& artworkCache)
    : m_spectrumBridge(clock,
        [this](const SpectrumFrame& frame) {
            if (!m_isShutDown)
                notify(onSpectrumUpdated, frame);
        }),
      m_graph(std::move(sink), bandFrequencies),
      m_fileOpener(fileOpenerThreads),
      m_gapless(m_graph.player(), m_fileOpener),
      m_progressTimer(clock),
      m_restart(clock, restartDelay, [this] { play(m_currentTrack, m_currentTime); }),
      m_nowPlaying(remoteCommands(), artworkCache) {
    m_graph.setVolume(m_volume);
    m_nowPlaying.showVolume(m_volume);
    m_graph.player().onSegmentCompleted = [this] { handleSegmentCompletion(); };
    m_graph.onConfigurationChanged = [this] { handleConfigurationChange(); };
}

MusicPlaybackEngine::~MusicPlaybackEngine() = default;

// Pause, stop and seek act on the engine itself. Next, previous and volume go out to the callbacks
// instead, so a volume set from the desktop takes effect once the owner calls setVolume().
RemoteCommands MusicPlaybackEngine::remoteCommands() {
    return {
        .play =
            [this] {
                if (m_state != PlaybackState::playing)
                    togglePlayPause();
            },
        .pause = [this] { pause(); },
        .togglePlayPause = [this] { togglePlayPause(); },
        .stop = [this] { stop(); },
        .next = [this] { notify(onRemoteNext); },
        .previous = [this] { notify(onRemotePrevious); },
        .seek = [this](double seconds) { seek(seconds); },
        .position = [this] { return m_state == PlaybackState::playing ? computeCurrentTime() : m_currentTime; },
        .setVolume = [this](double volume) { notify(onRemoteVolume, static_cast<float>(volume)); },
    };
}

// Transport

void MusicPlaybackEngine::play(TrackPtr track, double startAt) {
    // Lets showRestUnlessRestarted() notice that a callback has started a track.
    ++m_startCount;
    // Must come before the file is let go: computeCurrentTime() reads the file's format whenever
    // the player has a position.
    dropSchedule();
    m_restart.cancel();
    m_currentFile.reset();
    m_currentTrack = std::move(track);
    // The track's own figure serves until the file is open and makeCurrent() can measure it.
    m_duration = std::max(m_currentTrack->duration, 0.0);
    m_currentTime = clampedUpTo(startAt, m_duration);

    // The job holds a copy of the URL alone, so the opener's thread touches none of the engine's
    // members. m_state stays as it was until the file is open.
    m_opening = Task::run([url = m_currentTrack->url] { return std::make_shared<AudioDecoder>(url); },
        [this, startAt](std::shared_ptr<AudioDecoder> file) { finishStartingPlayback(std::move(file), startAt); },
        [this](const std::exception& error) {
            stopFailed([&] { notify(onOpenFailed, m_currentTrack, errorDescription(error)); });
        },
        m_fileOpener);
    m_graph.prepare();
}

void MusicPlaybackEngine::finishStartingPlayback(std::shared_ptr<AudioDecoder> file, double startAt) {
    makeCurrent({m_currentTrack, std::move(file)});
    m_graph.connect(m_currentFile->format());
    // A file without audio ends as stopped, with no error reported.
    if (m_currentFile->frameCount() < 1)
        return stop();

    // Scheduled and sounding before the stream is set up, so that decoding gets under way meanwhile, and the
    // stream's first cycle already carries the track.
    scheduleFrom(startAt);
    beginSounding();
    try {
        m_graph.start();
    } catch (const AudioOutputError& error) {
        // The state is already playing by now; this takes it back to stopped.
        return failPlayback(error);
    }
    updateNowPlayingInfo();
    m_nowPlaying.announceSeek(m_currentTime);
    notify(onStateChanged, PlaybackState::playing);
    reportProgress();
    refreshGaplessPreload();
}

void MusicPlaybackEngine::pause() {
    if (m_state != PlaybackState::playing)
        return;
    // A pause may come while the next file is still opening. Cancelled here, that file cannot
    // start to sound later, and resume() opens it afresh.
    m_opening.cancel();
    // The stored time can be as old as the last progress tick, up to 2 seconds at the slow rate,
    // and the ticks end here.
    m_currentTime = computeCurrentTime();
    comeToRest(PlaybackState::paused);
    m_spectrumBridge.reset();
    updateNowPlayingInfo();
    notify(onStateChanged, PlaybackState::paused);
}

void MusicPlaybackEngine::resume() {
    if (m_state != PlaybackState::paused)
        return;
    // Paused before the file was open, so there is nothing scheduled to go on with.
    if (!m_currentFile)
        return play(m_currentTrack, m_currentTime);
    // On failure the engine stays paused, so the user can try again.
    if (!startOutput("Resume failed: "))
        return;
    beginSounding();
    updateNowPlayingInfo();
    notify(onStateChanged, PlaybackState::playing);
    refreshGaplessPreload();
}

void MusicPlaybackEngine::togglePlayPause() {
    if (m_state == PlaybackState::playing)
        pause();
    else if (m_state == PlaybackState::paused)
        resume();
    else if (m_currentTrack)
        play(m_currentTrack);
}

// Keeps m_currentTrack, so that togglePlayPause() can play it again.
void MusicPlaybackEngine::stop() {
    m_opening.cancel();
    dropSchedule();
    m_currentFile.reset();
    m_currentTime = 0;
    comeToRest(PlaybackState::stopped);
    m_spectrumBridge.reset();
    m_nowPlaying.clear();
    m_nowPlaying.show(PlaybackState::stopped);
    notify(onStateChanged, PlaybackState::stopped);
    reportProgress();
}

void MusicPlaybackEngine::seek(double seconds) {
    if (!m_currentFile)
        return;
    // This drops an armed successor too, which is why a playing track asks for it again below.
    dropSchedule();
    scheduleFrom(seconds);
    if (m_state != PlaybackState::playing) {
        // After a track has played to its end its file is still held. A seek then makes it paused,
        // and resume() plays from the new place.
        m_state = PlaybackState::paused;
    } else if (startOutput("Seek error: ")) {
        installSpectrumTapIfNeeded();
        m_graph.player().play();
        refreshGaplessPreload();
    }
    updateNowPlayingInfo();
    m_nowPlaying.announceSeek(m_currentTime);
    reportProgress();
}

// Takes newer data for the track that is current and ignores any other. The sound goes on
// undisturbed, and the desktop gets the new data at the next updateNowPlayingInfo().
void MusicPlaybackEngine::updateTrack(const TrackPtr& track) {
    if (track && m_currentTrack && track->id == m_currentTrack->id)
        m_currentTrack = track;
}

void MusicPlaybackEngine::shutdown() {
    // Set before stop(), so that no spectrum frame reaches the owner from here on.
    m_isShutDown = true;
    stop();
    m_graph.close();
}

// The steps that these share

void MusicPlaybackEngine::makeCurrent(OpenTrack opened) {
    m_currentTrack = std::move(opened.track);
    m_currentFile = std::move(opened.file);
    // 441000 frames at 44100 Hz make 10 seconds. The track's own duration is used if the file has
    // no frames.
    const double length = static_cast<double>(m_currentFile->frameCount()) / m_currentFile->format().sampleRate;
    m_duration = length > 0 ? length : m_currentTrack->duration;
}

void MusicPlaybackEngine::scheduleFrom(double seconds) {
    // In a track of 200 seconds, a seek to 300 lands at 199.95, which at 44100 Hz is about frame
    // 8817795.
    m_currentTime = clampedUpTo(seconds, m_duration - endMarginSeconds);
    m_graph.player().schedule(
        m_currentFile, saturatingCast<std::int64_t>(m_currentTime * m_currentFile->format().sampleRate));
}

// The two belong together: a successor left armed could be taken over as current after its sound
// was dropped.
void MusicPlaybackEngine::dropSchedule() {
    m_graph.player().stop();
    m_gapless.clear();
}

// Reports a failure through onError and returns false, but leaves m_state alone: the caller
// decides what follows.
bool MusicPlaybackEngine::startOutput(const char* errorPrefix) {
    try {
        m_graph.start();
        return true;
    } catch (const AudioOutputError& error) {
        notify(onError, errorPrefix + errorDescription(error));
        return false;
    }
}

void MusicPlaybackEngine::beginSounding() {
    m_state = PlaybackState::playing;
    installSpectrumTapIfNeeded();
    m_graph.player().play();
    startProgressTimer();
}

// Leaves the player's schedule in place, so that resume() can go on from it; stop() drops it
// separately. Cancelling the restart keeps a device change just before a pause from setting the
// track playing again.
void MusicPlaybackEngine::comeToRest(PlaybackState state) {
    m_state = state;
    m_graph.player().pause();
    m_graph.pause();
    m_graph.tap().remove();
    m_gapless.cancelOpening();
    m_progressTimer.stop();
    m_restart.cancel();
}

void MusicPlaybackEngine::failPlayback(const std::exception& error) {
    stopFailed([&] { notify(onError, "Playback error: " + errorDescription(error)); });
}

void MusicPlaybackEngine::stopFailed(const std::function<void()>& report) {
    comeToRest(PlaybackState::stopped);
    // The desktop would otherwise go on naming the track that played before the one that failed.
    showRestUnlessRestarted(true, [&] {
        notify(onStateChanged, PlaybackState::stopped);
        report();
    });
}

// The callbacks may start another track, as an owner does that moves on after an end or a failure.
// The start count then differs, and the display is left for the new track to fill in, instead of
// showing a rest that is already over.
void MusicPlaybackEngine::showRestUnlessRestarted(bool forgetsTrack, const std::function<void()>& callbacks) {
    const std::uint64_t startCount = m_startCount;
    callbacks();
    if (m_startCount != startCount)
        return;
    if (forgetsTrack)
        m_nowPlaying.clear();
    m_nowPlaying.show(m_state);
}

void MusicPlaybackEngine::updateNowPlayingInfo() {
    m_nowPlaying.show(*m_currentTrack, m_duration);
    m_nowPlaying.show(m_state);
}

// What follows a track

void MusicPlaybackEngine::refreshGaplessPreload() {
    const bool mayArm = m_gaplessEnabled && m_state == PlaybackState::playing && m_currentFile;
    // With a successor still armed it goes on even if none may be armed now, so that one that no
    // longer comes next can be dropped.
    if (!mayArm && !m_gapless.armedTrackID())
        return;

    TrackPtr next = onNextTrackProvider ? onNextTrackProvider() : nullptr;
    // A track that follows itself is not armed: it ends in the ordinary way, and onTrackFinished
    // reports it.
    if (next && next->id == m_currentTrack->id)
        next = nullptr;
    m_gapless.keepOnly(next);
    if (mayArm && next)
        m_gapless.arm(next, m_currentFile->format());
}

void MusicPlaybackEngine::setGaplessEnabled(bool isEnabled) {
    m_gaplessEnabled = isEnabled;
    if (!isEnabled)
        m_gapless.cancelOpening();
}

void MusicPlaybackEngine::handleSegmentCompletion() {
    // The state stays playing, and the progress timer runs on for the successor.
    if (auto successor = m_gapless.takeArmed()) {
        makeCurrent(std::move(*successor));
        m_currentTime = 0;
        updateNowPlayingInfo();
        notify(onGaplessTransitioned, m_currentTrack);
        reportProgress();
        refreshGaplessPreload();
        return;
    }

    // Kept because the first callback below may already start another track and replace
    // m_currentTrack.
    const TrackPtr finished = m_currentTrack;
    m_currentTime = m_duration;
    comeToRest(PlaybackState::stopped);
    m_spectrumBridge.reset();
    showRestUnlessRestarted(false, [&] {
        notify(onStateChanged, PlaybackState::stopped);
        notify(onTrackFinished, finished);
    });
}

// The restart opens the current track anew at m_currentTime after the delay, and beginSounding()
// then puts the tap back.
void MusicPlaybackEngine::handleConfigurationChange() {
    m_graph.tap().remove();
    if (m_state == PlaybackState::playing)
        m_restart.trigger();
}

// Progress

double MusicPlaybackEngine::computeCurrentTime() const {
    // Without a position from the player, as while a file is opening, the last known time stands.
    const auto frame = m_graph.player().position();
    if (!frame)
        return m_currentTime;
    // 96000 frames at 48000 Hz are 2 seconds. There is a file here, as play() and stop() drop the
    // schedule before they let it go.
    return clampedUpTo(static_cast<double>(*frame) / m_currentFile->format().sampleRate, m_duration);
}

void MusicPlaybackEngine::startProgressTimer() {
    const Seconds interval = m_isHighFrequencyProgressEnabled ? fastProgressInterval : slowProgressInterval;
    m_progressTimer.startRepeating(interval, [this] {
        m_currentTime = computeCurrentTime();
        reportProgress();
    });
}

void MusicPlaybackEngine::reportProgress() {
    notify(onProgressUpdated, m_currentTime, m_duration);
}

void MusicPlaybackEngine::setHighFrequencyProgressEnabled(bool isEnabled) {
    // Only a change while playing needs a new timer; otherwise beginSounding() picks the interval
    // up later.
    if (std::exchange(m_isHighFrequencyProgressEnabled, isEnabled) != isEnabled && m_state == PlaybackState::playing)
        startProgressTimer();
}

// Sound

void MusicPlaybackEngine::setVolume(float volume) {
    // Held between 0 and 1: 1.5 becomes 1, and a negative value 0.
    m_volume = clampedUpTo(volume, 1.0f);
    m_graph.setVolume(m_volume);
    m_nowPlaying.showVolume(m_volume);
}

void MusicPlaybackEngine::setEQConfiguration(EQConfiguration configuration) {
    m_eqConfiguration = std::move(configuration);
    // Starts flat, so a switched-off equalizer, or bands that the configuration does not have, get
    // a gain of 0. Bands beyond the equalizer's own number are ignored.
    Equalizer::Bands gains{};
    if (m_eqConfiguration.isEnabled)
        std::copy_n(
            m_eqConfiguration.bandsDB.begin(), std::min(m_eqConfiguration.bandsDB.size(), gains.size()), gains.begin());
    m_graph.equalizer().setGains(gains, m_eqConfiguration.isEnabled ? m_eqConfiguration.preampDB : 0);
}

void MusicPlaybackEngine::setSpectrumEnabled(bool isEnabled) {
    if (std::exchange(m_isSpectrumEnabled, isEnabled) == isEnabled)
        return;
    if (!isEnabled) {
        m_graph.tap().remove();
        m_spectrumBridge.reset();
        // Clears the display, which would otherwise be left with the last frame it got.
        notify(onSpectrumUpdated, SpectrumFrame::silence);
    } else if (m_state == PlaybackState::playing) {
        installSpectrumTapIfNeeded();
    }
}

void MusicPlaybackEngine::installSpectrumTapIfNeeded() {
    if (m_isSpectrumEnabled)
        m_graph.tap().install([this](const AudioTap::Block& block) { m_spectrumBridge.process(block); });
}

} // namespace ravo
