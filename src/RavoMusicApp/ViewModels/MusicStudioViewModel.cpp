/*
 * Sets up the player's state, connects it to the store and the playback engine, and brings it to
 * rest at quit. Reports from the engine update the observable state, the queue and the live tile,
 * while settings flow the other way, from the config to the engine. Saves of the settings and of
 * the library go through debouncers, which a caller can flush to save at once. A failed save comes
 * back from the store by way of the main thread and ends as a notice.
 */
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

#include "Platform/Base/MainThread.h"

namespace ravo {
namespace {

constexpr Seconds toastDuration{3.5};
constexpr Seconds searchDelay{0.08};
constexpr Seconds configSaveDelay{0.35};
constexpr Seconds librarySaveDelay{0.6};

} // namespace

// `m_config` is read from `m_store` in the initializer list, which relies on the store being
// declared first in the class. The callbacks are wired before the library starts to load.
MusicStudioViewModel::MusicStudioViewModel(
    FileChooser chooseFiles, std::unique_ptr<AudioSink> sink, const FilePath& dataDirectory, Clock& clock)
    : logger(RavoAppLogger::shared("RavoMusic")),
      m_clock(clock),
      m_chooseFiles(std::move(chooseFiles)),
      m_store(std::make_shared<MusicLibraryStore>(dataDirectory, MusicLibraryStore::ExperienceModeSetting::Ignored)),
      m_suiteLink(clock),
      m_config(m_store->loadConfig()),
      m_playbackEngine(std::move(sink), clock),
      m_toastTimer(clock),
      m_scanProgressTimer(clock),
      m_tagJobHandover(clock),
      m_searchDebounce(clock, searchDelay, [this] { searchAgain(); }),
      m_configSave(clock, configSaveDelay, [this] { m_store->saveConfigAsync(config()); }),
      m_librarySave(clock, librarySaveDelay, [this] { m_store->saveLibraryAsync(librarySnapshot()); }) {
    wireStore();
    wirePlaybackEngine();
    applyConfigToEngine();
    loadLibrary();
    refreshDACDevices();
}

void MusicStudioViewModel::wireStore() {
    // The store may outlive the view model, so the callback holds the counter by shared pointer
    // and touches `this` only after the lifetime check on the main thread. The count goes up
    // before the call is posted and down when it runs, even if the view model has gone, so
    // `isSaving()` covers the time between.
    m_store->onSaveFailed = [this, lifetime = std::weak_ptr(m_lifetime), untold = m_untoldSaveFailures](
                                const FilePath& file, const QString& reason) {
        ++*untold;
        postToMainThread([this, lifetime, untold, file, reason] {
            --*untold;
            if (!lifetime.expired())
                reportFailedSave(file, reason);
        });
    };
}

// A library failure is held back only while the notice that already tells of it still shows; a
// failure for another file is told in any case.
void MusicStudioViewModel::reportFailedSave(const FilePath& file, const QString& reason) {
    // What became of the user's action is the last word: a rename refused because the library could not be saved
    // asks for a save as it ends, whose failure comes after the refusal, as may those of changes made meanwhile.
    if (file == m_store->libraryFileURL() && m_noticeTellsOfUnsavedLibrary && toastMessage())
        return;
    showToast(ravoFormat("Could not save {}: {}", "{} kaydedilemedi: {}", file.fileName().text(), reason), true);
}

void MusicStudioViewModel::wirePlaybackEngine() {
    MusicPlaybackEngine& engine = m_playbackEngine;
    engine.onStateChanged = [this](PlaybackState state) {
        if (state == PlaybackState::playing) {
            showTrackOfEngine();
            countPlayIfHeard();
            if (m_queue().needsMarkPlayed())
                m_queue.edit().markPlayed();
            tellPassedOver(false);
        }
        // A stop is told at each gone file that a queue passes over: only a change is worth writing the tile at once.
        const bool changed = state != playbackState();
        // Set only after `changed` was worked out: the other way round the two states would be
        // equal and the tile would never be forced.
        m_playbackState.set(state);
        spectrumState.setPlaying(state == PlaybackState::playing);
        publishLiveTile(changed);
    };
    engine.onProgressUpdated = [this](double time, double duration) {
        clockState.update(time, duration);
        lyricsState.updatePlaybackTime(time);
        publishLiveTile(false);
    };
    engine.onSpectrumUpdated = [this](const SpectrumFrame& frame) { spectrumState.update(frame); };
    engine.onTrackFinished = [this](const TrackPtr&) { playNext(false); };
    engine.onGaplessTransitioned = [this](const TrackPtr& track) {
        m_queue.edit().advanceTo(track->id, config().repeatMode);
        // The engine reports the new times only afterwards, too late for the tile that names the new track.
        clockState.reset(track->duration);
        makeCurrent(track);
        // Opened ahead, its file is heard even if it has gone since.
        incrementPlayCount(track->id);
    };
    // Only looks ahead. The queue itself moves when `onGaplessTransitioned` reports that the track
    // has begun.
    engine.onNextTrackProvider = [this] { return peekNextQueuedTrack(); };
    engine.onRemoteNext = [this] { playNext(true); };
    engine.onRemotePrevious = [this] { playPrevious(); };
    engine.onRemoteVolume = [this](float volume) { setVolume(volume); };
    engine.onError = [this](const QString& message) {
        logger.error(message, "audio");
        showToast(message, true);
    };
    engine.onOpenFailed = [this](const TrackPtr& track, const QString& reason) { reportUnopenedTrack(track, reason); };
}

// `flag` is one of the three visibility members. The engine's settings are worked out from all of
// them, so hiding the studio leaves the spectrum on while the mini bar shows. With the popover
// alone, quick progress runs but the spectrum does not.
void MusicStudioViewModel::setVisible(bool& flag, bool isVisible) {
    flag = isVisible;
    const bool showsSpectrum = m_isStudioWindowVisible || m_isMiniBarVisible;
    m_playbackEngine.setSpectrumEnabled(showsSpectrum);
    m_playbackEngine.setHighFrequencyProgressEnabled(showsSpectrum || m_isPopoverVisible);
}

bool MusicStudioViewModel::isBusy() const {
    const std::array tasks{&m_groupsTask, &m_displayTask, &m_selectAllTask, &m_lyricsLoadTask, &m_dacRefreshTask};
    return m_readingJobs.isRunning() || m_changingJobs.isRunning() || std::ranges::any_of(tasks, &Task::isRunning);
}

// Were the count read first, a write could fail and end between the two reads: the count would
// have been 0 and the store idle, with the failure still untold.
bool MusicStudioViewModel::isSaving() const {
    // In this order: a write that fails has told of it before it is done.
    return m_store->isWriting() || *m_untoldSaveFailures > 0;
}

void MusicStudioViewModel::prepareForTermination() {
    // A second call does nothing.
    if (std::exchange(m_isTerminating, true))
        return;
    m_readingJobs.cancel();
    m_rescan.reset();
    m_trashAfterTagJob.clear();
    m_scanProgressTimer.stop();
    m_playbackEngine.shutdown();
    // Results applied here can still change the library, so this must come before the saves below.
    m_changingJobs.finishNow();

    m_searchDebounce.cancel();
    for (Task* task : {&m_groupsTask, &m_displayTask, &m_lyricsLoadTask, &m_dacRefreshTask})
        task->cancel();
    m_suiteLink.withdraw();
    m_dacInspector->restoreSampleRate();

    // This save is handed to the store to be written in the background; `isSaving()` tells when it
    // is done.
    scheduleLibrarySave(Save::Now);
    // Drops the delayed save, since the next line writes the same settings directly.
    m_configSave.cancel();
    m_store->saveConfig(config());
}

void MusicStudioViewModel::setLanguage(RavoLanguage language) {
    RavoLanguage::setCurrent(language);
    publishLiveTile(true);
}

void MusicStudioViewModel::showToast(const QString& message, bool isError) {
    // Each new notice clears the mark, so code that sets it has to do so after calling this.
    m_noticeTellsOfUnsavedLibrary = false;
    m_toastMessage.set(message);
    m_toastIsError.set(isError);
    m_toastTimer.start(toastDuration, [this] { m_toastMessage.set(std::nullopt); });
}

void MusicStudioViewModel::reportError(const std::exception& error) {
    logger.error(errorDescription(error), "library");
    showToast(errorDescription(error), true);
}

void MusicStudioViewModel::updateConfig(const std::function<void(MusicAppConfig&)>& change) {
    // Kept from before the change, so that the window code is called only when the setting really
    // flipped.
    const bool wasHidingDockIcon = config().hideDockIcon;
    changeConfig(Save::Now, change);
    if (config().hideDockIcon != wasHidingDockIcon)
        onHideDockIconChanged(config().hideDockIcon);
}

void MusicStudioViewModel::changeConfig(Save when, const std::function<void(MusicAppConfig&)>& change) {
    change(m_config.edit());
    applyConfigToEngine();
    m_configSave.trigger();
    if (when == Save::Now)
        m_configSave.flush();
}

// Hands over every one of these settings whichever changed, so a volume set by
// `setVolumeRealtime()` and not stored gives way to the stored one at the next change.
void MusicStudioViewModel::applyConfigToEngine() {
    m_playbackEngine.setGaplessEnabled(config().gaplessEnabled);
    m_playbackEngine.setVolume(config().volume);
    m_playbackEngine.setEQConfiguration(config().eqConfig);
    spectrumState.style.set(config().visualizerStyle);
}

void MusicStudioViewModel::scheduleLibrarySave(Save when) {
    // Until the stored library has been read, a snapshot would lack its tracks and replace it on
    // disk. This holds for `Save::Now` too, as when quitting early.
    if (!isLibraryLoaded())
        return;
    m_librarySave.trigger();
    if (when == Save::Now)
        m_librarySave.flush();
}

} // namespace ravo
