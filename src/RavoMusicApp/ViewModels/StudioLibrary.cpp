// The view model's library: loading it, changing its records, and the lists made from it.

#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicApp/ViewModels/ReplaceLarge.h"

namespace ravo {
namespace {

// Loads the stored library in a job, then keeps the catalog, its groups and the displayed rows in
// step as records change. Loading installs the catalog, raises the loaded flag, follows up missed
// renames and then runs the actions that whenLoaded held back. Edits swap whole records through
// editTracks and additions go through addToLibrary; both note the touched paths for a rescan in
// progress. The rows come from a DisplayRequest made of catalog, destination, query and time, and
// a newer request cancels the job of an older one.
struct LoadedLibrary {
    TrackCatalog catalog;
    QList<UserPlaylist> playlists;
    MissedRenames missedRenames;
};

} // namespace

void MusicStudioViewModel::loadLibrary() {
    const auto load = [store = m_store] {
        const MusicLibrarySnapshot snapshot = store->loadLibrary();
        LoadedLibrary library{TrackCatalog(snapshot.tracks), snapshot.playlists};
        // librarySnapshot stores a plan only when it has renames in it, so without one there is
        // nothing to look up.
        if (snapshot.plannedRenames)
            library.missedRenames = findMissedRenames(*snapshot.plannedRenames, library.catalog);
        return library;
    };
    m_readingJobs.add(Task::run(load, [this](LoadedLibrary library) {
        m_playlists.set(std::move(library.playlists));
        installCatalog(std::move(library.catalog));
        // Raised only once playlists and catalog are in place, because from here on whenLoaded
        // runs its action at once.
        m_isLibraryLoaded.set(true);
        followMissedRenames(library.missedRenames);
        // The flag is already up, so this rescan does not join the waiting actions. It is silent:
        // finding no music shows no toast about 0 tracks.
        if (tracks().isEmpty())
            rescanLibrary(true);
        for (const auto& action : std::exchange(m_waitingForLibrary, {}))
            action();
    }));
}

// Runs the action before returning if the library is loaded, otherwise after loading, in the order
// of the calls. State may change in between, so an action has to check it when it runs, as the one
// in togglePlayPause does.
void MusicStudioViewModel::whenLoaded(std::function<void()> action) {
    if (isLibraryLoaded())
        action();
    else
        m_waitingForLibrary.push_back(std::move(action));
}

// Stores what is still out of reach before applying the result, so that a snapshot taken from then
// on no longer holds the old plan.
void MusicStudioViewModel::followMissedRenames(const MissedRenames& missed) {
    m_renamesOutOfReach = missed.outOfReach;
    applyFileJobResult(missed.result);
}

void MusicStudioViewModel::afterMissedRenames(const std::function<void()>& action) {
    if (m_renamesOutOfReach.isEmpty()) {
        action();
        return;
    }
    const auto done = [this, plan = m_renamesOutOfReach, action](const MissedRenames& missed) {
        // Another look may have come back first, and a rename must not be followed twice.
        if (plan == m_renamesOutOfReach)
            followMissedRenames(missed);
        // Runs even if the result was stale: the caller waits for a look to be over, not for this
        // one to have changed something.
        action();
    };
    m_readingJobs.add(Task::run(std::bind_front(findMissedRenames, m_renamesOutOfReach, m_catalog()), done));
}

MusicLibrarySnapshot MusicStudioViewModel::librarySnapshot() const {
    const RenamePlan plan = m_renamesOutOfReach + m_plannedRenames;
    return {tracks(), playlists(), m_clock.now(), plan.isEmpty() ? std::nullopt : std::optional(plan)};
}

// The current track still points at a record of the previous catalog, so it is looked up again
// before the lists are rebuilt.
void MusicStudioViewModel::installCatalog(TrackCatalog catalog) {
    replaceLarge(m_catalog, std::move(catalog));
    refreshCurrentTrack();
    rebuildLibraryIndex();
}

void MusicStudioViewModel::addToLibrary(const TrackList& tracks, TrackCatalog::End end) {
    if (tracks.isEmpty())
        return;
    m_catalog.edit().add(tracks, end);
    for (const TrackPtr& track : tracks)
        noteChanged(track);
    rebuildLibraryIndex();
    scheduleLibrarySave(Save::Now);
}

// Applies each edit to a copy of its record, then swaps all copies into the catalog together. An
// edit without a function, {id, nullptr}, removes the track, and unknown ids are skipped. Two
// edits of one id would both start from the same old record, so the second does not build on the
// first. No save is scheduled here; that is left to the caller.
void MusicStudioViewModel::editTracks(const std::vector<TrackEdit>& edits) {
    TrackReplacements replacements;
    bool removesAny = false;
    for (const TrackEdit& edit : edits) {
        const TrackPtr old = m_catalog().withID(edit.id);
        if (!old)
            continue;
        TrackPtr edited;
        if (edit.apply) {
            AudioTrack record = *old;
            edit.apply(record);
            edited = makeTrack(std::move(record));
        }
        removesAny |= !edited;
        // An edit may change the url, so both the old and the new path are noted. After a removal
        // the new record is null, which noteChanged ignores.
        noteChanged(old);
        noteChanged(edited);
        replacements.insert(old.get(), edited);
    }
    // Every copy of a list visits all its records, so the page of all tracks goes on sharing the library's.
    const bool showsLibraryItself = displayedTracks().isSharedWith(tracks());
    m_catalog.edit().replace(replacements);
    refreshCurrentTrack();
    // A removal takes rows away, and a running display job still works from the old catalog, so
    // both need a rebuild. Otherwise rows are patched where they stand, without filtering or
    // sorting again.
    if (removesAny || m_displayTask.isRunning())
        rebuildDisplayedTracks();
    else if (showsLibraryItself)
        replaceLarge(m_displayed, {tracks()});
    else
        applyReplacements(m_displayed.edit().tracks, replacements);
}

void MusicStudioViewModel::refreshCurrentTrack() {
    m_currentTrack.set(latest(currentTrack()));
    m_playbackEngine.updateTrack(currentTrack());
}

// A scan works from an older copy of the tracks. These paths let applyRescanIfReady tell adopt
// which records have changed since.
void MusicStudioViewModel::noteChanged(const TrackPtr& track) {
    if (m_rescan && track)
        m_rescan->changedPaths.insert(track->url);
}

void MusicStudioViewModel::rebuildLibraryIndex() {
    // While nothing plays, the tile counts the library.
    publishLiveTile(true);
    // Until the job is done, m_groups holds the previous groups, even if the displayed rows are
    // already new.
    m_groupsTask = Task::run([tracks = tracks()] { return LibraryGroups::of(tracks); },
        [this](LibraryGroups groups) { replaceLarge(m_groups, std::move(groups)); });
    rebuildDisplayedTracks();
}

void MusicStudioViewModel::rebuildDisplayedTracks(ListChange change) {
    // Stays set until a list is shown. If a rebuild for another list is cancelled by one for the
    // same list, true | false is still true, and the list number goes up once.
    m_isAnotherListDue |= change == ListChange::Another;
    const DisplayRequest request{m_catalog(), displaySource(), searchQuery(), m_clock.now()};
    const auto show = [this](DisplayList list) {
        replaceLarge(m_displayed, std::move(list));
        if (std::exchange(m_isAnotherListDue, false))
            ++m_displayedListNumber.edit();
    };
    // Needed on the quick path too, where no new task takes the old one's place: a late result
    // would replace the rows just shown.
    m_displayTask.cancel();
    if (request.isQuick())
        show(request.result());
    else
        m_displayTask = Task::run([request] { return request.result(); }, show);
}

DisplayRequest::Source MusicStudioViewModel::displaySource() const {
    const MusicSidebarDestination& destination = selectedDestination();
    if (const auto rule = destination.smartRule())
        return *rule;
    if (destination.page == MusicSidebarDestination::userPlaylist) {
        const auto playlist = std::ranges::find(playlists(), destination.playlistID, &UserPlaylist::id);
        // A playlist that is gone shows no rows instead of falling through to the whole library.
        return playlist == playlists().end() ? QList<FilePath>() : playlist->trackPaths;
    }
    if (destination.page == MusicSidebarDestination::queue)
        return playQueue();
    if (destination.page == MusicSidebarDestination::albums && selectedAlbumForDetail())
        return selectedAlbumForDetail()->tracks;
    return DisplayRequest::WholeLibrary();
}

void MusicStudioViewModel::setSelectedDestination(const MusicSidebarDestination& destination) {
    if (destination == selectedDestination())
        return;
    m_selectedDestination.set(destination);
    rebuildDisplayedTracks(ListChange::Another);
}

void MusicStudioViewModel::setSelectedAlbumForDetail(std::optional<AlbumGroup> album) {
    if (album == selectedAlbumForDetail())
        return;
    m_selectedAlbumForDetail.set(std::move(album));
    rebuildDisplayedTracks(ListChange::Another);
}

// Compares trimmed queries, so typing a space after "abc" searches for "abc" again and counts as
// the same list.
void MusicStudioViewModel::searchAgain() {
    const QString query = searchQuery().trimmed();
    rebuildDisplayedTracks(std::exchange(m_searchedQuery, query) == query ? ListChange::Same : ListChange::Another);
}

void MusicStudioViewModel::setSearchQuery(const QString& query) {
    if (query == searchQuery())
        return;
    m_searchQuery.set(query);
    m_searchDebounce.trigger();
    if (query.trimmed().isEmpty())
        m_searchDebounce.flush();
}

// Refreshes a cache keyed by the selected ids and the catalog version. The returned reference
// changes its content when a later call finds either of them changed.
const TrackList& MusicStudioViewModel::selectedTracks() const {
    // Sets that share their storage compare at once.
    if (m_selectedTracks.ids != selectedTrackIDs() || m_selectedTracks.libraryVersion != m_catalog().version()) {
        replaceLarge(
            m_selectedTracks, {selectedTrackIDs(), m_catalog().version(), m_catalog().withIDs(selectedTrackIDs())});
    }
    return m_selectedTracks.tracks;
}

void MusicStudioViewModel::selectAllTracks() {
    const auto collect = [tracks = tracks(), version = m_catalog().version()] {
        SelectedTracks all{{}, version, {}};
        all.ids.reserve(tracks.size());
        all.tracks.reserve(tracks.size());
        for (const TrackPtr& track : tracks) {
            all.ids.insert(track->id);
            all.tracks.append(track);
        }
        return all;
    };
    const auto select = [this, before = selectedTrackIDs()](SelectedTracks all) {
        // A click on a row meanwhile wins.
        if (selectedTrackIDs() != before)
            return;
        // The cache is filled first and the ids are then set from it, so selectedTracks finds a
        // match and need not collect every record again. If the catalog changed during the job,
        // the versions differ and it collects them anew.
        replaceLarge(m_selectedTracks, std::move(all));
        selectedTrackIDs.set(m_selectedTracks.ids);
    };
    m_selectAllTask = Task::run(collect, select);
}

void MusicStudioViewModel::toggleFavorite(Uuid id) {
    if (!m_catalog().withID(id))
        return;
    editTracks({{id, [](AudioTrack& track) { track.isFavorite = !track.isFavorite; }}});
    // editTracks only patches rows, so a track that is no longer a favorite would stay in the
    // list.
    if (selectedDestination().smartRule() == SmartPlaylistKind::favorites)
        rebuildDisplayedTracks();
    scheduleLibrarySave(Save::Soon);
}

} // namespace ravo
