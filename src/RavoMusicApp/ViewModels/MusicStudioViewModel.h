#pragma once

#include "Platform/Base/FileRequest.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "RavoMusicApp/ViewModels/DisplayList.h"
#include "RavoMusicApp/ViewModels/FileJobs.h"
#include "RavoMusicApp/ViewModels/LibraryGroups.h"
#include "RavoMusicApp/ViewModels/MusicSidebarDestination.h"
#include "RavoMusicApp/ViewModels/PassedOverFiles.h"
#include "RavoMusicApp/ViewModels/PlayQueue.h"
#include "RavoMusicApp/ViewModels/PlaybackStates.h"
#include "RavoMusicApp/ViewModels/PlayerSuiteLink.h"
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"
#include "RavoMusicCore/Engine/LyricsParserEngine.h"
#include "RavoMusicCore/Engine/MusicPlaybackEngine.h"
#include "RavoMusicCore/Models/MusicURLCommand.h"
#include "RavoMusicCore/Services/MusicDuplicateFinder.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"

namespace ravo {

struct RavoSuiteCommandEnvelope;

/// The player's state and actions: the views' single door. Every getter is observable. Each section is implemented
/// in the file that its comment names. Main thread only.
class MusicStudioViewModel {
public:
    /// Loads the settings, and starts loading the library and listing the output devices.
    MusicStudioViewModel(FileChooser chooseFiles, std::unique_ptr<AudioSink> sink,
        const FilePath& dataDirectory = MusicLibraryStore::defaultDirectory(), Clock& clock = Clock::system());

    PlaybackClockState clockState;
    PlaybackSpectrumState spectrumState;
    PlaybackLyricsState lyricsState;
    /// May name tracks that have left the library.
    Observable<QSet<Uuid>> selectedTrackIDs;
    RavoAppLogger& logger;

    // What only the windows can do.
    std::function<void(bool)> onHideDockIconChanged = [](bool) {};
    std::function<void()> onOpenStudioRequested = [] {};
    std::function<void()> onToggleMiniBarRequested = [] {};

    // Life cycle, notices and settings: MusicStudioViewModel.cpp

    const MusicAppConfig& config() const { return m_config(); }
    /// Saves at once.
    void updateConfig(const std::function<void(MusicAppConfig&)>& change);
    void setLanguage(RavoLanguage language);

    const std::optional<QString>& toastMessage() const { return m_toastMessage(); }
    bool toastIsError() const { return m_toastIsError(); }
    void showToast(const QString& message, bool isError = false);

    // The spectrum and the quick progress ticks run only while something shows them.
    void setStudioWindowVisible(bool isVisible) { setVisible(m_isStudioWindowVisible, isVisible); }
    void setMiniBarVisible(bool isVisible) { setVisible(m_isMiniBarVisible, isVisible); }
    void setPopoverVisible(bool isVisible) { setVisible(m_isPopoverVisible, isVisible); }

    /// Whether any background work, other than playing, has yet to report. Not observable.
    bool isBusy() const;
    /// Whether a save handed to the store has yet to be written, or the failure of one to be told. Not observable.
    bool isSaving() const;
    /// Lets the jobs that change files come to rest, then saves everything.
    void prepareForTermination();

    // The library and what is shown of it: StudioLibrary.cpp

    bool isLibraryLoaded() const { return m_isLibraryLoaded(); }
    const TrackList& tracks() const { return m_catalog().tracks(); }
    /// Groups and the queue keep the records that they were made from; this gives a track's current one.
    TrackPtr latest(const TrackPtr& track) const { return m_catalog().latest(track); }
    /// Null once it has left the library.
    TrackPtr trackWithID(const Uuid& id) const { return m_catalog().withID(id); }
    qsizetype hiResTrackCount() const { return m_catalog().hiResCount(); }
    qsizetype losslessTrackCount() const { return m_catalog().losslessCount(); }
    /// In library order. Walks the whole library, unless neither the selection nor the library has changed since.
    const TrackList& selectedTracks() const;
    /// Sets `selectedTrackIDs` to those of every track, a moment later: a whole library's set is made elsewhere.
    void selectAllTracks();

    // The groups follow a change a moment later, and so does a long list that has to be sorted or searched.
    const QList<AlbumGroup>& albums() const { return m_groups().albums; }
    const QList<ArtistGroup>& artists() const { return m_groups().artists; }
    const TrackList& displayedTracks() const { return m_displayed().tracks; }
    /// Changes when the displayed list becomes another one: another page, album or search. A list that only changes,
    /// as when a track is edited, played or removed, keeps its number, and so the place where it was scrolled to.
    int displayedListNumber() const { return m_displayedListNumber(); }

    const MusicSidebarDestination& selectedDestination() const { return m_selectedDestination(); }
    void setSelectedDestination(const MusicSidebarDestination& destination);
    const std::optional<AlbumGroup>& selectedAlbumForDetail() const { return m_selectedAlbumForDetail(); }
    void setSelectedAlbumForDetail(std::optional<AlbumGroup> album);
    const QString& searchQuery() const { return m_searchQuery(); }
    void setSearchQuery(const QString& query);

    void toggleFavorite(Uuid id);

    // Scanning and adding to the library: StudioMaintenance.cpp

    bool isScanning() const { return m_isScanning(); }
    const QString& scanStatusText() const { return m_scanStatusText(); }
    bool isGeneratingDemo() const { return m_isGeneratingDemo(); }

    void rescanLibrary(bool silentIfEmpty = false);
    void addWatchedFolderViaPanel();
    void removeWatchedFolder(const FilePath& folder);
    void importAudioFilesViaPanel();
    void generateAndPlaySampleHiResTrack();

    // Transport and queue: StudioTransport.cpp

    PlaybackState playbackState() const { return m_playbackState(); }
    /// Null before the first track.
    const TrackPtr& currentTrack() const { return m_currentTrack(); }
    const TrackList& playQueue() const { return m_queue().entries(); }
    qsizetype queueIndex() const { return m_queue().index(); }

    /// The queue becomes `context`, or else the displayed list.
    void playTrack(TrackPtr track, std::optional<TrackList> context = std::nullopt);
    void togglePlayPause();
    void play();
    void pause() { m_playbackEngine.pause(); }
    void playNext(bool userInitiated);
    void playPrevious();
    void seek(double seconds);
    void setVolume(float volume);
    /// While a control is dragged: heard, but not stored.
    void setVolumeRealtime(float volume) { m_playbackEngine.setVolume(MusicAppConfig::clampedVolume(volume)); }
    void toggleShuffle();
    void cycleRepeatMode();
    void enqueuePlayNext(TrackPtr track);
    void enqueueEnd(TrackPtr track);
    void removeFromQueue(qsizetype position);
    /// The same for a row of the queue page, which a search may have narrowed.
    void removeDisplayedRowFromQueue(qsizetype row);

    // Output device, equalizer and visualizer: StudioOutput.cpp

    const std::vector<AudioDACDevice>& outputDevices() const { return m_outputDevices(); }
    std::optional<AudioDACDevice> activeOutputDevice() const { return defaultDeviceAmong(m_outputDevices()); }
    SignalPathEvaluation signalPath() const;

    void refreshDACDevices();
    void selectOutputDAC(const AudioDACDevice& device);
    void matchDACSampleRateToCurrentTrack();
    void setEQEnabled(bool isEnabled);
    void applyEQPreset(EQPreset preset);
    void setEQBand(int index, float gainDB);
    void setEQPreamp(float gainDB);
    void setVisualizerStyle(SpectrumVisualizerStyle style);
    void cycleVisualizerStyle();

    // Playlists: StudioPlaylists.cpp

    const QList<UserPlaylist>& playlists() const { return m_playlists(); }

    void createPlaylist(const QString& name, const QList<FilePath>& trackPaths = {});
    void addTracks(const QSet<Uuid>& trackIDs, Uuid playlistID);
    void deletePlaylist(Uuid playlistID);
    void importM3UPlaylistViaPanel();
    void exportCurrentViewToM3U8ViaPanel();

    // Tags, file names and duplicates: StudioFileActions.cpp

    bool isProcessingTags() const { return m_isProcessingTags(); }
    const std::optional<DuplicateScanSummary>& duplicateSummary() const { return m_duplicateSummary(); }
    bool isScanningDuplicates() const { return m_isScanningDuplicates(); }
    bool isTrashing(const Uuid& groupID) const { return m_groupsBeingTrashed().contains(groupID); }

    void applyBatchTagPatch(const BatchTagPatch& patch, const QSet<Uuid>& trackIDs);
    void fillTagsFromFilenames(const QSet<Uuid>& trackIDs);
    void renameFilesFromTags(const QSet<Uuid>& trackIDs, FilenameTemplate nameTemplate);
    void scanForDuplicates();
    void trashRedundantDuplicates(const DuplicateTrackGroup& group);

    // Lyrics: StudioLyrics.cpp

    bool hasActiveLyrics() const { return lyricsState.activeLyrics() && !lyricsState.activeLyrics()->lines.empty(); }

    /// The file whose lyrics are not shown because it cannot be read as text, if there is one.
    const std::optional<FilePath>& unreadableLyricsFile() const { return m_unreadableLyricsFile(); }

    struct StoredLyrics {
        std::optional<LyricsParserEngine::LyricsFile> file;
        /// When neither reads, the first of them that is there all the same.
        std::optional<FilePath> unreadable;
    };
    /// Reads the linked file, or else the sidecar. Any thread.
    static StoredLyrics storedLyrics(const AudioTrack& track);
    /// Writes the track's sidecar, whichever track is playing by now. False, with an error notice, if it could not.
    /// Text left as it was read from `openedFrom` is written as that file's bytes.
    bool saveLyrics(const QString& text, TrackPtr track,
        const std::optional<LyricsParserEngine::LyricsFile>& openedFrom = std::nullopt);
    void attachLRCFileViaPanel();

    // Commands from other programs, and reports to them: StudioCommands.cpp

    void handleURLCommand(const MusicURLCommand& command);
    /// Adds the audio files to the library and plays the first. One that cannot be opened gets the notice that a
    /// track whose file has gone gets.
    void openExternalAudioURLs(const std::vector<FilePath>& files, bool playFirst);
    /// URLs that name no file on this computer, such as one of another host: the player tells of them as of a
    /// missing file.
    void reportUnreachable(const QStringList& urls);
    void handleSuiteCommand(const RavoSuiteCommandEnvelope& envelope);
    void publishLiveTile(bool force);

private:
    enum class Save { Now, Soon };
    enum class ListChange { Same, Another };

    /// A rescan from its start until its result is applied.
    struct Rescan {
        bool silentIfEmpty = false;
        std::vector<FilePath> folders;
        /// What happened to these in the meantime wins over what the scan found.
        QSet<FilePath> changedPaths;
        std::optional<TrackCatalog> result;
    };

    void wireStore();
    void wirePlaybackEngine();
    void setVisible(bool& flag, bool isVisible);
    void changeConfig(Save when, const std::function<void(MusicAppConfig&)>& change);
    void applyConfigToEngine();
    void scheduleLibrarySave(Save when);
    /// Shows a failure that no action has a text of its own for.
    void reportError(const std::exception& error);
    /// Unless the notice that shows says so already.
    void reportFailedSave(const FilePath& file, const QString& reason);

    void loadLibrary();
    /// Changes wait for the stored library, which they would otherwise replace.
    void whenLoaded(std::function<void()> action);
    void followMissedRenames(const MissedRenames& missed);
    /// First looks whether the drive of a rename that a crash cut short is back.
    void afterMissedRenames(const std::function<void()>& action);
    MusicLibrarySnapshot librarySnapshot() const;
    void installCatalog(TrackCatalog catalog);
    void addToLibrary(const TrackList& tracks, TrackCatalog::End end);
    void editTracks(const std::vector<TrackEdit>& edits);
    void refreshCurrentTrack();
    void noteChanged(const TrackPtr& track);
    void rebuildLibraryIndex();
    void rebuildDisplayedTracks(ListChange change = ListChange::Same);
    DisplayRequest::Source displaySource() const;
    void searchAgain();

    void startRescan(bool silentIfEmpty);
    Rescan endRescan();
    void applyRescanIfReady();
    /// Whether any of them was new.
    bool watchFolders(const std::vector<FilePath>& folders);
    /// Makes records, in the background, for those of the audio files that the library lacks.
    void inspectUnknownFiles(const std::vector<FilePath>& paths, const std::function<void(TrackList)>& done);
    void playDemoTrack(const TrackPtr& generated);
    void reportUnopened(const std::vector<FilePath>& paths);
    /// A file, or a URL that names no file here, that could not be played, and why.
    struct Unplayable {
        QString path;
        QString reason;
    };
    /// Logs each, and shows the first one's name with its reason.
    void reportUnplayable(const std::vector<Unplayable>& failures, const QString& category);
    void logUnplayable(const Unplayable& failure, const QString& category);

    void start(const TrackPtr& entry);
    /// Plays the track, whose play is counted once its file has opened and it sounds.
    void playCounted(const TrackPtr& track);
    /// The engine has begun to sound.
    void countPlayIfHeard();
    void makeCurrent(TrackPtr track);
    /// The file of a track could not be opened: logs which, and the queue goes on past it unless the user chose it.
    void reportUnopenedTrack(const TrackPtr& track, const QString& reason);
    /// In one notice, those passed over since a track last played.
    void tellPassedOver(bool queueIsSpent);
    /// Makes the engine's track the current one, if it is not: one that a pass over gone files came to.
    void showTrackOfEngine();
    void incrementPlayCount(Uuid id);
    void queueChanged();
    TrackPtr peekNextQueuedTrack() const;

    Uuid appendPlaylist(const QString& name, const QList<FilePath>& trackPaths);

    /// The tracks to work on. None if there is nothing to do, or another job is under way.
    TrackList beginTagJob(const QSet<Uuid>& trackIDs);
    void startRenaming(const TrackList& targets, FilenameTemplate nameTemplate);
    void runTagJob(const TrackList& targets, FileJob job, std::function<QString(const FileJobResult&)> notice);
    void endTagJob(const FileJobResult& result);
    void failTagJob(const std::exception& error, const FileJobResult& doneSoFar = {});
    void applyFileJobResult(const FileJobResult& result);
    void startTrashing(const DuplicateTrackGroup& group);

    void loadLyrics(const TrackPtr& track);
    void linkLyrics(const TrackPtr& track, const QString& text, const FilePath& file);

    Clock& m_clock;
    const FileChooser m_chooseFiles;
    const std::shared_ptr<MusicLibraryStore> m_store;
    const std::shared_ptr<AudioDACInspectorService> m_dacInspector = std::make_shared<AudioDACInspectorService>();
    PlayerSuiteLink m_suiteLink;
    /// Watched by calls from the store, which a job may keep alive for longer than this.
    const std::shared_ptr<void> m_lifetime = std::make_shared<bool>();
    /// Failed saves on their way to the main thread.
    const std::shared_ptr<std::atomic<int>> m_untoldSaveFailures = std::make_shared<std::atomic<int>>(0);

    Observable<MusicAppConfig> m_config;
    Observable<std::optional<QString>> m_toastMessage;
    Observable<bool> m_toastIsError;
    /// The notice says that the library could not be saved, as a job refused for it does.
    bool m_noticeTellsOfUnsavedLibrary = false;
    bool m_isStudioWindowVisible = true;
    bool m_isMiniBarVisible = false;
    bool m_isPopoverVisible = false;
    bool m_isTerminating = false;

    Observable<bool> m_isLibraryLoaded;
    std::vector<std::function<void()>> m_waitingForLibrary;
    Observable<TrackCatalog> m_catalog;
    Observable<QList<UserPlaylist>> m_playlists;
    Observable<LibraryGroups> m_groups;
    Observable<DisplayList> m_displayed;
    Observable<int> m_displayedListNumber;
    /// Until the list that was asked for is shown: an edit meanwhile may overtake it with a list of its own.
    bool m_isAnotherListDue = false;
    Observable<MusicSidebarDestination> m_selectedDestination;
    Observable<std::optional<AlbumGroup>> m_selectedAlbumForDetail;
    Observable<QString> m_searchQuery;
    /// Trimmed, as the last search had it: spaces at either end make no other list.
    QString m_searchedQuery;
    /// The selected tracks of one selection and one version of the library.
    struct SelectedTracks {
        QSet<Uuid> ids;
        quint64 libraryVersion = 0;
        TrackList tracks;
    };
    mutable SelectedTracks m_selectedTracks;

    Observable<bool> m_isScanning;
    Observable<QString> m_scanStatusText;
    std::optional<Rescan> m_rescan;
    Observable<bool> m_isGeneratingDemo;
    Observable<bool> m_isProcessingTags;
    /// Of the running job.
    RenamePlan m_plannedRenames;
    /// Of a job that died with the player, on a drive that has been away since.
    RenamePlan m_renamesOutOfReach;
    Observable<std::optional<DuplicateScanSummary>> m_duplicateSummary;
    Observable<bool> m_isScanningDuplicates;
    bool m_isDuplicateScanOutdated = false;
    Observable<QSet<Uuid>> m_groupsBeingTrashed;
    std::vector<DuplicateTrackGroup> m_trashAfterTagJob;

    Observable<PlaybackState> m_playbackState;
    Observable<TrackPtr> m_currentTrack;
    Observable<PlayQueue> m_queue;
    /// The track last asked to play, until it sounds: a file that could not be opened was never heard.
    std::optional<Uuid> m_uncountedPlay;
    PassedOverFiles m_passedOver;
    Observable<std::optional<FilePath>> m_unreadableLyricsFile;
    Observable<std::vector<AudioDACDevice>> m_outputDevices;
    MusicPlaybackEngine m_playbackEngine;

    Timer m_toastTimer;
    Timer m_scanProgressTimer;
    /// Hands the files that the running tag job has done to the library.
    Timer m_tagJobHandover;
    Debouncer m_searchDebounce;
    Debouncer m_configSave;
    Debouncer m_librarySave;

    /// One group at a time, so that no group's kept file is another's victim at the same moment.
    WorkQueue m_trashQueue;
    // Each of these gives way to a newer one.
    Task m_groupsTask;
    Task m_displayTask;
    Task m_selectAllTask;
    Task m_lyricsLoadTask;
    Task m_dacRefreshTask;
    /// Jobs that only read; at quit they are dropped.
    TaskGroup m_readingJobs;
    /// Jobs that change files or devices; at quit they are brought to rest and their results applied.
    TaskGroup m_changingJobs;
};

} // namespace ravo
