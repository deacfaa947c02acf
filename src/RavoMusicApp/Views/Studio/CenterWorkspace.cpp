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

#include <QApplication>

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
    const auto builder = [&] { return builderOf(model.selectedDestination().page); };
    const View workspace = switchOn(builder, [&](PageBuilder build) { return build(model); }).id("workspace");
    // A page that takes the place of the one with the focus, as Edit Tags… in a row's menu or Batch Tag opens one,
    // takes it on its first control, as a dialog does: the control that had it is gone, and a reader would hear
    // nothing of the page. One chosen in the sidebar leaves the focus on its row.
    Element* page = &workspace.element();
    return workspace.onChange(builder, [page] {
        if (const QWidget* focus = QApplication::focusWidget(); focus && (focus == page || page->isAncestorOf(focus)))
            page->focusFirstControl();
    });
}

} // namespace ravo
