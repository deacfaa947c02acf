// The view model's transport: which track the engine plays, and the queue.

#include "Platform/Base/Numbers.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicApp/ViewModels/ReplaceLarge.h"

namespace ravo {
namespace {

/// Later than this, Previous restarts the track.
constexpr double restartAfterSeconds = 3.5;
constexpr float smallestStoredVolumeStep = 0.002F;

} // namespace

void MusicStudioViewModel::playTrack(TrackPtr track, std::optional<TrackList> context) {
    PlayQueue queue;
    queue.begin(track, context ? std::move(*context) : TrackList(displayedTracks()), config().shuffleEnabled);
    replaceLarge(m_queue, std::move(queue));
    start(track);
    if (selectedDestination() == MusicSidebarDestination::queue)
        rebuildDisplayedTracks();
}

void MusicStudioViewModel::start(const TrackPtr& entry) {
    const TrackPtr track = latest(entry);
    clockState.reset(track->duration);
    makeCurrent(track);
    m_playbackEngine.play(currentTrack());
}

void MusicStudioViewModel::makeCurrent(TrackPtr track) {
    m_currentTrack.set(latest(track));
    incrementPlayCount(track->id);
    loadLyrics(currentTrack());
    publishLiveTile(true);
}

void MusicStudioViewModel::incrementPlayCount(Uuid id, int plays) {
    if (!m_catalog().withID(id))
        return;
    editTracks({{id, [plays](AudioTrack& track) {
                     track.playCount = std::max<std::int64_t>(saturatingAdd(track.playCount, plays), 0);
                 }}});
    if (selectedDestination().smartRule() == SmartPlaylistKind::mostPlayed)
        rebuildDisplayedTracks();
    scheduleLibrarySave(Save::Soon);
}

void MusicStudioViewModel::togglePlayPause() {
    if (playbackState() != PlaybackState::stopped) {
        m_playbackEngine.togglePlayPause();
    } else if (currentTrack()) {
        m_playbackEngine.play(currentTrack());
    } else {
        whenLoaded([this] {
            const TrackList list = displayedTracks().isEmpty() ? tracks() : displayedTracks();
            if (!list.isEmpty() && !currentTrack())
                playTrack(list.first(), list);
        });
    }
}

void MusicStudioViewModel::play() {
    if (playbackState() != PlaybackState::playing)
        togglePlayPause();
}

void MusicStudioViewModel::playNext(bool userInitiated) {
    if (playQueue().isEmpty())
        return;
    const RepeatMode repeatMode = config().repeatMode;
    if (!userInitiated && repeatMode == RepeatMode::one && currentTrack()) {
        incrementPlayCount(currentTrack()->id);
        m_playbackEngine.play(currentTrack());
    } else if (const auto position = m_queue().following(userInitiated || repeatMode == RepeatMode::all)) {
        start(m_queue.edit().moveTo(*position, !userInitiated));
    } else {
        m_playbackEngine.stop();
    }
}

void MusicStudioViewModel::goOnPastUnopened(const TrackPtr& track) {
    if (!currentTrack() || currentTrack()->id != track->id)
        return;
    // Counted when it started, a track that the queue passes over was never heard.
    if (m_queue().isSkipping())
        incrementPlayCount(track->id, -1);
    if (const auto position = m_queue.edit().pastUnopened(config().repeatMode == RepeatMode::all))
        start(m_queue.edit().moveTo(*position, true));
}

void MusicStudioViewModel::playPrevious() {
    const bool restarts = currentTrack() && clockState.currentTime() > restartAfterSeconds;
    const auto position = m_queue().preceding(config().repeatMode == RepeatMode::all);
    if (position && !restarts)
        start(m_queue.edit().moveTo(*position));
    else
        seek(0);
}

void MusicStudioViewModel::seek(double seconds) {
    m_playbackEngine.seek(seconds);
    clockState.setCurrentTime(seconds);
    lyricsState.updatePlaybackTime(seconds);
}

void MusicStudioViewModel::setVolume(float volume) {
    const float clamped = MusicAppConfig::clampedVolume(volume);
    if (std::abs(config().volume - clamped) >= smallestStoredVolumeStep)
        m_config.edit().volume = clamped;
    m_playbackEngine.setVolume(clamped);
    m_configSave.trigger();
    publishLiveTile(true);
}

void MusicStudioViewModel::toggleShuffle() {
    changeConfig(Save::Now, [](MusicAppConfig& settings) { settings.shuffleEnabled = !settings.shuffleEnabled; });
    if (config().shuffleEnabled && currentTrack() && playQueue().size() > 1)
        m_queue.edit().begin(currentTrack(), playQueue(), true);
    queueChanged();
}

void MusicStudioViewModel::cycleRepeatMode() {
    changeConfig(Save::Now, [](MusicAppConfig& settings) { settings.repeatMode = nextCase(settings.repeatMode); });
    m_playbackEngine.refreshGaplessPreload();
}

void MusicStudioViewModel::enqueuePlayNext(TrackPtr track) {
    m_queue.edit().insertNext(track);
    queueChanged();
    showToast(ravoFormat("Queued next: {}", "Sırada çalınacak: {}", track->title));
}

void MusicStudioViewModel::enqueueEnd(TrackPtr track) {
    m_queue.edit().append(track);
    queueChanged();
    showToast(ravoFormat("Added to queue: {}", "Kuyruğa eklendi: {}", track->title));
}

void MusicStudioViewModel::removeFromQueue(qsizetype position) {
    m_queue.edit().remove(position);
    queueChanged();
}

void MusicStudioViewModel::removeDisplayedRowFromQueue(qsizetype row) {
    // The rows of a long queue may lag a moment behind it.
    const qsizetype position = m_displayed().sourcePosition(row);
    const TrackPtr shown = displayedTracks().value(row);
    const TrackPtr queued = playQueue().value(position);
    if (shown && queued && shown->id == queued->id)
        removeFromQueue(position);
}

void MusicStudioViewModel::queueChanged() {
    if (selectedDestination() == MusicSidebarDestination::queue)
        rebuildDisplayedTracks();
    m_playbackEngine.refreshGaplessPreload();
}

TrackPtr MusicStudioViewModel::peekNextQueuedTrack() const {
    if (config().repeatMode == RepeatMode::one)
        return playQueue().isEmpty() ? nullptr : currentTrack();
    const auto position = m_queue().following(config().repeatMode == RepeatMode::all);
    return position ? latest(playQueue()[*position]) : nullptr;
}

} // namespace ravo
