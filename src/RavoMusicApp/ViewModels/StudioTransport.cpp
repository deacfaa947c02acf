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

// Without a context the displayed rows become the queue. It is in place before the track starts,
// so a question about what comes next already gets the new answer.
void MusicStudioViewModel::playTrack(TrackPtr track, std::optional<TrackList> context) {
    PlayQueue queue;
    queue.begin(track, context ? std::move(*context) : TrackList(displayedTracks()), config().shuffleEnabled);
    replaceLarge(m_queue, std::move(queue));
    start(track);
    if (selectedDestination() == MusicSidebarDestination::queue)
        rebuildDisplayedTracks();
}

// A queue entry may be older than the library's record, hence latest. makeCurrent has to come
// before playCounted, which is given the current track.
void MusicStudioViewModel::start(const TrackPtr& entry) {
    const TrackPtr track = latest(entry);
    clockState.reset(track->duration);
    makeCurrent(track);
    playCounted(currentTrack());
}

void MusicStudioViewModel::playCounted(const TrackPtr& track) {
    // Set before the engine is called, so that it is in place if the engine reports back at once.
    // reportUnopenedTrack also uses it to recognize the track that was asked for.
    m_uncountedPlay = track->id;
    m_playbackEngine.play(track);
}

void MusicStudioViewModel::countPlayIfHeard() {
    const TrackPtr& sounding = m_playbackEngine.currentTrack();
    // The exchange empties the mark, so further calls during the same play add nothing. Comparing
    // with the engine's track leaves out one that was asked for but has not become the engine's
    // own.
    if (sounding && m_uncountedPlay == sounding->id)
        incrementPlayCount(*std::exchange(m_uncountedPlay, std::nullopt));
}

void MusicStudioViewModel::makeCurrent(TrackPtr track) {
    m_currentTrack.set(latest(track));
    loadLyrics(currentTrack());
    publishLiveTile(true);
}

void MusicStudioViewModel::incrementPlayCount(Uuid id) {
    if (!m_catalog().withID(id))
        return;
    editTracks({{id, [](AudioTrack& track) { track.playCount = saturatingAdd(track.playCount, 1); }}});
    // The patched rows keep their places, so a list that depends on play counts has to be built
    // again.
    if (selectedDestination().smartRule() == SmartPlaylistKind::mostPlayed)
        rebuildDisplayedTracks();
    scheduleLibrarySave(Save::Soon);
}

void MusicStudioViewModel::togglePlayPause() {
    if (playbackState() != PlaybackState::stopped) {
        m_playbackEngine.togglePlayPause();
    } else if (currentTrack()) {
        // Goes to the engine directly and sets no new mark: a play already counted before the stop
        // is not counted again.
        m_playbackEngine.play(currentTrack());
    } else {
        whenLoaded([this] {
            const TrackList list = displayedTracks().isEmpty() ? tracks() : displayedTracks();
            // The library may have taken a while to load, and a track chosen meanwhile must not be
            // replaced.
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
    // A user's Next goes round from the last entry to the first whatever the repeat mode, and so does what it passes
    // over.
    const bool wraps = userInitiated || repeatMode == RepeatMode::all;
    // Each repeat counts as a new play, and the queue stays at its entry. A user's Next skips this
    // branch and moves on even when one track is repeated.
    if (!userInitiated && repeatMode == RepeatMode::one && currentTrack())
        playCounted(currentTrack());
    else if (const auto position = m_queue().following(wraps))
        start(m_queue.edit().moveTo(*position, PlayQueue::Step{.wraps = wraps}));
    else
        m_playbackEngine.stop();
}

void MusicStudioViewModel::reportUnopenedTrack(const TrackPtr& track, const QString& reason) {
    logUnplayable({track->url.text(), reason}, "audio");
    // A pass cut short by another choice is told before this failure, so that a notice names the file it counts from.
    if (!m_passedOver.isEmpty() && !m_passedOver.goesOnTo(track->id))
        tellPassedOver(false);
    m_passedOver.add(track->url.fileName().text(), reason);
    // When the failed track is neither awaiting its count nor current, the queue stays where it is
    // and only the notice is shown.
    const bool isAskedFor = track->id == m_uncountedPlay || (currentTrack() && currentTrack()->id == track->id);
    // Asked before goPastUnopened can move the queue, because the notice below needs the answer
    // from before that step.
    const bool goesOn = isAskedFor && m_queue().goesOnPastUnopened();
    // Tried before it is shown, the next entry becomes the current track once it sounds: a pass over thousands of gone
    // files would otherwise show, publish and look for the lyrics of each.
    if (const TrackPtr next = isAskedFor ? m_queue.edit().goPastUnopened() : nullptr) {
        m_passedOver.goOnTo(next->id);
        // playCounted marks this entry as the one asked for. If it fails too, the next report
        // finds isAskedFor true and the pass goes on, one entry per report.
        return playCounted(latest(next));
    }
    showTrackOfEngine();
    tellPassedOver(goesOn);
}

// Catches up with the engine after a pass that left the current track alone. If both are already
// the same track, nothing happens, so the clock and lyrics are not reset.
void MusicStudioViewModel::showTrackOfEngine() {
    const TrackPtr& track = m_playbackEngine.currentTrack();
    if (track && (!currentTrack() || currentTrack()->id != track->id)) {
        clockState.reset(track->duration);
        makeCurrent(track);
    }
}

void MusicStudioViewModel::tellPassedOver(bool queueIsSpent) {
    if (!m_passedOver.isEmpty())
        showToast(std::exchange(m_passedOver, {}).notice(queueIsSpent), true);
}

// At 10 seconds this restarts the track, at 2 seconds it goes back an entry. Without a preceding
// entry it seeks to the start as well. Unlike a user's Next, it goes round the end of the queue
// only when all is repeated.
void MusicStudioViewModel::playPrevious() {
    const bool restarts = currentTrack() && clockState.currentTime() > restartAfterSeconds;
    const bool wraps = config().repeatMode == RepeatMode::all;
    const auto position = m_queue().preceding(wraps);
    if (position && !restarts)
        start(m_queue.edit().moveTo(*position, PlayQueue::Step{.backward = true, .wraps = wraps}));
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
    // Switching shuffle on orders the present queue anew from the current track. Switching it off
    // leaves the order as it is.
    if (config().shuffleEnabled && currentTrack() && playQueue().size() > 1)
        m_queue.edit().begin(currentTrack(), playQueue(), true);
    queueChanged();
}

void MusicStudioViewModel::cycleRepeatMode() {
    changeConfig(Save::Now, [](MusicAppConfig& settings) { settings.repeatMode = nextCase(settings.repeatMode); });
    // The repeat mode decides what peekNextQueuedTrack answers, so a track preloaded under the old
    // mode may no longer be the next one.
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
    // Both values are null when out of range. If the rows lag and the ids differ, nothing is
    // removed, rather than an entry the user did not point at.
    if (shown && queued && shown->id == queued->id)
        removeFromQueue(position);
}

void MusicStudioViewModel::queueChanged() {
    if (selectedDestination() == MusicSidebarDestination::queue)
        rebuildDisplayedTracks();
    m_playbackEngine.refreshGaplessPreload();
}

// Answers without moving the queue and has to agree with what playNext(false) would choose: the
// current track when one is repeated, the first entry after the last when all are, and otherwise
// null at the end.
TrackPtr MusicStudioViewModel::peekNextQueuedTrack() const {
    if (config().repeatMode == RepeatMode::one)
        return playQueue().isEmpty() ? nullptr : currentTrack();
    const auto position = m_queue().following(config().repeatMode == RepeatMode::all);
    return position ? latest(playQueue()[*position]) : nullptr;
}

} // namespace ravo
