#include "RavoMusicApp/Views/Studio/CenterWorkspace.h"

#include "RavoMusicApp/Views/Playback/DACAndEQStudioView.h"
#include "RavoMusicApp/Views/Playback/MusicSettingsView.h"
#include "RavoMusicApp/Views/Playback/SyncedLyricsView.h"
#include "RavoMusicApp/Views/Studio/AlbumsGridWorkspaceView.h"
#include "RavoMusicApp/Views/Studio/ArtistsWorkspaceView.h"
#include "RavoMusicApp/Views/Studio/BatchTagEditorView.h"
#include "RavoMusicApp/Views/Studio/DuplicateFinderView.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"
#include "RavoMusicApp/Views/Studio/StudioSidebar.h"
#include "RavoMusicApp/Views/Studio/TrackLibraryWorkspaceView.h"

#include "Platform/Base/MainThread.h"

#include <QApplication>
#include <QPointer>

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
    // A reader entering a tool's page hears its name, where a nameless one is read out whole. The page is built with
    // it, so that a reader is told of no new name for the place that the page takes, on top of the page that comes.
    // The name is a frame's around the page, so that a page that scrolls stays a scroll pane for a reader, which Orca
    // does not walk for labels as it presents a control inside.
    const View workspace = switchOn(builder, [&](PageBuilder build) {
        const View page = build(model);
        const std::optional<LocalizedText> title = toolTitle(model.selectedDestination().page);
        return title ? layers(page).accessibleName(*title) : page;
    }).id("workspace");
    // A page that takes the place of the one with the focus, as Edit Tags… in a row's menu or Batch Tag opens one,
    // takes it on its first field or control, as a dialog does: the control that had it is gone, and a reader would
    // hear nothing of the page. One chosen in the sidebar leaves the focus on its row. The focus comes on the next
    // turn, once the page's fields hold their texts: a reader that hears a field filled after it took the focus
    // says the text alone, without the field's name.
    Element* page = &workspace.element();
    return workspace.onChange(builder, [page] {
        if (const QWidget* focus = QApplication::focusWidget(); focus && (focus == page || page->isAncestorOf(focus)))
            postToMainThread([page = QPointer(page)] {
                if (page)
                    page->focusFirstControl();
            });
    });
}

} // namespace ravo
