// The view model's user playlists, and their import and export.

#include "Platform/Base/Files.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicCore/Services/PlaylistIOService.h"

namespace ravo {

using PlaylistIOService::ImportedPlaylist;

// Call this only once the library is loaded, as both callers do: loadLibrary replaces the whole
// list of playlists when it finishes, and one appended earlier would be lost. The id is returned
// so that an import can open its new playlist.
Uuid MusicStudioViewModel::appendPlaylist(const QString& name, const QList<FilePath>& trackPaths) {
    m_playlists.edit().append({makeUuid(), name, trackPaths, m_clock.now(), m_clock.now()});
    scheduleLibrarySave(Save::Now);
    return playlists().last().id;
}

void MusicStudioViewModel::createPlaylist(const QString& name, const QList<FilePath>& trackPaths) {
    if (name.trimmed().isEmpty())
        return;
    whenLoaded([this, name = name.trimmed(), trackPaths] {
        appendPlaylist(name, trackPaths);
        showToast(ravoFormat("Playlist '{}' created.", "'{}' çalma listesi oluşturuldu.", name));
    });
}

void MusicStudioViewModel::addTracks(const QSet<Uuid>& trackIDs, Uuid playlistID) {
    QList<UserPlaylist>& all = m_playlists.edit();
    const auto playlist = std::ranges::find(all, playlistID, &UserPlaylist::id);
    if (playlist == all.end())
        return;
    const TrackList added = m_catalog().withIDs(trackIDs);
    // A set of the paths listed before the loop makes each check a hash lookup instead of a walk
    // through the playlist.
    const QSet<FilePath> listed(playlist->trackPaths.cbegin(), playlist->trackPaths.cend());
    for (const TrackPtr& track : added) {
        if (!listed.contains(track->url))
            playlist->trackPaths.append(track->url);
    }
    playlist->updatedAt = m_clock.now();
    showToast(
        ravoFormat("Added {} track(s) to '{}'.", "{} parça '{}' listesine eklendi.", added.size(), playlist->name));
    // Only the playlist's own page takes its rows from these paths, so other pages need no
    // rebuild.
    if (selectedDestination() == playlistID)
        rebuildDisplayedTracks();
    scheduleLibrarySave(Save::Now);
}

void MusicStudioViewModel::deletePlaylist(Uuid playlistID) {
    m_playlists.edit().removeIf([&](const UserPlaylist& playlist) { return playlist.id == playlistID; });
    // Left selected, the deleted playlist would show an empty page, since displaySource no longer
    // finds its id.
    if (selectedDestination() == playlistID)
        setSelectedDestination(MusicSidebarDestination::allTracks);
    scheduleLibrarySave(Save::Now);
}

void MusicStudioViewModel::importM3UPlaylistViaPanel() {
    const std::vector<FilePath> chosen =
        m_chooseFiles({.kind = FileRequest::Kind::OpenFile, .extensions = {"m3u8", "m3u"}});
    if (chosen.empty())
        return;
    const auto read = [file = chosen.front()] {
        ImportedPlaylist imported = PlaylistIOService::importM3U(file);
        // Done in the job, so that asking the disk about a long list does not hold up the main
        // thread. Both the new playlist and the number in the toast leave out files that are gone.
        std::erase_if(imported.trackURLs, std::not_fn(fileExists));
        return imported;
    };
    const auto add = [this](const ImportedPlaylist& imported) {
        inspectUnknownFiles(imported.trackURLs, [this, imported](const TrackList& inspected) {
            // The tracks go into the library before the playlist is opened, so that the catalog
            // already has records for its paths. Files known earlier are not in inspected but
            // remain in trackURLs, so the playlist keeps them as well. If nothing was unknown,
            // this call returns at once.
            addToLibrary(inspected, TrackCatalog::End::Back);
            setSelectedDestination(
                appendPlaylist(imported.name, {imported.trackURLs.begin(), imported.trackURLs.end()}));
            showToast(ravoFormat("Imported M3U playlist '{}' ({} tracks).",
                "'{}' M3U listesi içe aktarıldı ({} parça).", imported.name, imported.trackURLs.size()));
        });
    };
    m_readingJobs.add(Task::run(read, add, [this](const std::exception& error) {
        showToast(ravoFormat("M3U import failed: {}", "M3U içe aktarma hatası: {}", error.what()), true);
    }));
}

void MusicStudioViewModel::exportCurrentViewToM3U8ViaPanel() {
    // An empty page exports the whole library. The list is a value of its own, so changes to the
    // rows while the panel is open or the job runs affect neither the file nor the count.
    const TrackList list = displayedTracks().isEmpty() ? tracks() : displayedTracks();
    if (list.isEmpty()) {
        showToast(ravoText("No tracks to export.", "Dışa aktarılacak parça yok."), true);
        return;
    }
    const std::vector<FilePath> chosen = m_chooseFiles(
        {.kind = FileRequest::Kind::SaveFile, .extensions = {"m3u8"}, .suggestedName = "RavoMusic-Playlist.m3u8"});
    if (chosen.empty())
        return;
    // Refers into chosen, which ends with this method; the job's lambda captures the path by value
    // and so has its own copy.
    const FilePath& file = chosen.front();
    const auto done = [this, count = list.size(), name = file.fileName().text()] {
        showToast(ravoFormat("Exported {} tracks to {}.", "{} parça {} olarak dışa aktarıldı.", count, name));
    };
    m_changingJobs.add(Task::run([list, file] { PlaylistIOService::writeM3U8(list, file); }, done,
        [this](const std::exception& error) {
            showToast(ravoFormat("Export failed: {}", "Dışa aktarma hatası: {}", error.what()), true);
        }));
}

} // namespace ravo
