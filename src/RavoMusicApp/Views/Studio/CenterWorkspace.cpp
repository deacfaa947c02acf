#include "RavoMusicApp/Views/Studio/CenterWorkspace.h"

#include "RavoMusicApp/Views/Playback/DACAndEQStudioView.h"
#include "RavoMusicApp/Views/Playback/MusicSettingsView.h"
#include "RavoMusicApp/Views/Playback/SyncedLyricsView.h"
#include "RavoMusicApp/Views/Studio/AlbumsGridWorkspaceView.h"
#include "RavoMusicApp/Views/Studio/ArtistsWorkspaceView.h"
#include "RavoMusicApp/Views/Studio/BatchTagEditorView.h"
#include "RavoMusicApp/Views/Studio/DuplicateFinderView.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"
#include "RavoMusicApp/Views/Studio/TrackLibraryWorkspaceView.h"

namespace ravo {
namespace {

using PageBuilder = View (*)(MusicStudioViewModel&);

PageBuilder builderOf(MusicSidebarDestination::Page page) {
    using enum MusicSidebarDestination::Page;
    switch (page) {
    case albums:
        return albumsGridWorkspaceView;
    case artists:
        return artistsWorkspaceView;
    case batchTagEditor:
        return batchTagEditorView;
    case duplicateFinder:
        return duplicateFinderView;
    case lyrics:
        return syncedLyricsView;
    case dacAndEQ:
        return dacAndEQStudioView;
    case settings:
        return musicSettingsView;
    case allTracks:
    case hiResLossless:
    case favorites:
    case queue:
    case smartPlaylist:
    case userPlaylist:
        break;
    }
    return trackLibraryWorkspaceView;
}

} // namespace

View centerWorkspace(MusicStudioViewModel& model) {
    return switchOn(
        [&] { return builderOf(model.selectedDestination().page); }, [&](PageBuilder build) { return build(model); })
        .id("workspace");
}

} // namespace ravo
