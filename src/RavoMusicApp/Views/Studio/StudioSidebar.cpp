/*
 * Builds the sidebar as four sections of rows that all come from one row function. Pressing a row
 * sets the model's selected destination, and every row compares itself with that destination to
 * show whether it is chosen, so the selection lives in the model alone. Titles and counts may be
 * callables that read the model afresh. The tool titles are shared with the centre of the studio,
 * which names its pages by them.
 */
#include "RavoMusicApp/Views/Studio/StudioSidebar.h"

#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using Destination = MusicSidebarDestination;

/// A count of 0 shows no badge.
View sidebarRow(MusicStudioViewModel& model, const Destination& destination, const QString& symbol,
    const Live<QString>& title, const Live<qsizetype>& count = 0) {
    // Compares the whole destination and not just its page, because all user playlists have the
    // same page and differ by id. The destination is copied, as the row outlives the argument.
    const Live<bool> isSelected = [&model, destination] { return model.selectedDestination() == destination; };
    // Leaving for another page also closes the album that was open in detail. With an album open,
    // choosing Artists clears it, so a later return to Albums starts at the grid; choosing Albums
    // itself leaves the open album alone.
    const auto choose = [&model, destination] {
        model.setSelectedDestination(destination);
        if (destination.page != Destination::albums)
            model.setSelectedAlbumForDetail(std::nullopt);
    };
    // The count is read both for the text and for the visibility, so a badge appears or goes as a
    // list gains its first entry or loses its last.
    const View badge = label([count] { return formatText("{}", count()); })
                           .font(Font::mono(10, Weight::Semibold))
                           .color(either(isSelected, accent, textMuted))
                           .idealWidth()
                           .padding(6, 1.5)
                           .background(surface1, capsule)
                           .visible([count] { return count() > 0; });
    // The title takes all the spare width, which pushes the badge to the trailing edge.
    const View content =
        row({}, icon(symbol).font(12.5, Weight::Medium).color(either(isSelected, accent, textSecondary)).width(18),
            label(title)
                .font(either(isSelected, Font(12.5, Weight::Semibold), Font(12.5)))
                .color(either(isSelected, white(), textSecondary))
                .lines(1)
                .fillWidth(),
            badge);
    // The row shows only whether it is chosen.
    return withoutHover(checkableButton(content, isSelected, choose))
        .padding(9, 6.5)
        .background(either(isSelected, faded(accent, 0.22), clearColor), 8)
        .border(either(isSelected, faded(accent, 0.55), clearColor))
        .accessibleName(title)
        .id("destination");
}

// The trailing views come as a list so that a section without a button can pass an empty one.
View sidebarSection(LocalizedText title, const std::vector<View>& trailingAction, const View& content) {
    const View header = row(
        {}, label(title).font(Font(10, Weight::Bold).tracked(0.8)).color(textMuted).lines(1), spacer(), trailingAction);
    return column({.spacing = 4}, header.padding(Insets(8, 0, 8, 2)), content);
}

// Favorites is given no count, so it falls back to 0 and shows no badge.
View libraryRows(MusicStudioViewModel& model) {
    return column({.spacing = 4},
        sidebarRow(model, Destination::allTracks, "music.note.list", text("All Tracks", "Tüm Parçalar"),
            [&] { return model.tracks().size(); }),
        sidebarRow(model, Destination::albums, "square.grid.2x2.fill", text("Albums", "Albümler"),
            [&] { return model.albums().size(); }),
        sidebarRow(model, Destination::artists, "music.mic", text("Artists", "Sanatçılar"),
            [&] { return model.artists().size(); }),
        sidebarRow(model, Destination::hiResLossless, "sparkles", text("Hi-Res / Lossless", "Hi-Res / Kayıpsız"),
            [&] { return model.hiResTrackCount(); }),
        sidebarRow(model, Destination::favorites, "heart.fill", text("Favorites", "Favoriler")),
        sidebarRow(model, Destination::queue, "list.bullet.indent", text("Play Queue", "Çalma Kuyruğu"),
            [&] { return model.playQueue().size(); }));
}

// The rows come from the enum's table, so a kind added there appears here without a change. No
// count is passed, hence no badges.
View smartPlaylistRows(MusicStudioViewModel& model) {
    return column({.spacing = 4}, viewsOf(enumTable(SmartPlaylistKind{}), [&](const SmartPlaylistRow& list) {
        return sidebarRow(model, list.value, list.symbolName, list.localizedTitle);
    }));
}

View playlistRows(MusicStudioViewModel& model) {
    // Rows are made per id, not per playlist: a new name or track count leaves the ids as they
    // were, and the row picks it up through its own callables.
    const auto ids = [&] {
        std::vector<Uuid> result;
        for (const UserPlaylist& playlist : model.playlists())
            result.push_back(playlist.id);
        return result;
    };
    const auto playlistRow = [&](const Uuid& id) {
        // Looks the playlist up on each read instead of holding a copy that would go stale. If the
        // id is gone while its row still stands, an empty playlist takes its place, so that
        // neither callable dereferences nothing.
        const auto playlist = [&model, id] { return playlistWithID(model, id).value_or(UserPlaylist()); };
        return sidebarRow(
            model, id, "music.note.house", [=] { return playlist().name; },
            [=] { return playlist().trackPaths.size(); });
    };
    // The note below the rows shows only while there are no playlists.
    return column({.spacing = 4}, forEach(ids, playlistRow),
        label(text("No custom playlists yet", "Henüz özel liste yok"))
            .font(11)
            .color(textMuted)
            .padding(10, 4)
            .visible([&] { return model.playlists().isEmpty(); }));
}

View toolRows(MusicStudioViewModel& model) {
    const auto toolRow = [&model](Destination::Page page, const char* symbol) {
        // Dereferenced without a check, so every page listed below must have a case in toolTitle;
        // a tool added here without one would be undefined behaviour.
        return sidebarRow(model, page, symbol, *toolTitle(page));
    };
    return column({.spacing = 4}, toolRow(Destination::lyrics, "quote.bubble.fill"),
        toolRow(Destination::batchTagEditor, "tag.fill"), toolRow(Destination::duplicateFinder, "doc.on.doc.fill"),
        toolRow(Destination::dacAndEQ, "slider.vertical.3"), toolRow(Destination::settings, "gearshape.fill"));
}

} // namespace

// The result serves two places: the tool's row here and the accessible name that centerWorkspace
// puts around the page. A page without a title is shown there without that extra name. Because of
// the default branch, the compiler is unlikely to point out a new tool page that was left out.
std::optional<LocalizedText> toolTitle(MusicSidebarDestination::Page page) {
    switch (page) {
    case Destination::lyrics:
        return text("Synced Lyrics (.lrc)", "Senkron Şarkı Sözleri");
    case Destination::batchTagEditor:
        return text("Batch Tag Editor", "Toplu Etiket Editörü");
    case Destination::duplicateFinder:
        return text("Duplicate Finder", "Kopya Parça Bulucu");
    case Destination::dacAndEQ:
        return text("DAC & 10-Band EQ", "DAC & 10-Bant EQ");
    case Destination::settings:
        return text("Settings & Logs", "Ayarlar & Loglar");
    default:
        return std::nullopt;
    }
}

View leftSidebar(MusicStudioViewModel& model, Action onNewPlaylist) {
    // The callback is all this button does; what a new playlist needs is left to the caller.
    const View newPlaylist = withoutHover(iconButton("plus", std::move(onNewPlaylist)))
                                 .font(10.5, Weight::Bold)
                                 .color(accent)
                                 .accessibleName(text("New Playlist", "Yeni Çalma Listesi"))
                                 .id("newPlaylist");
    // The choice group encloses all four sections instead of one each, since a single destination
    // is selected across the whole sidebar.
    return scroll(column({.spacing = 18}, sidebarSection(text("LIBRARY", "KÜTÜPHANE"), {}, libraryRows(model)),
                      sidebarSection(text("SMART PLAYLISTS", "AKILLI LİSTELER"), {}, smartPlaylistRows(model)),
                      sidebarSection(text("PLAYLISTS", "ÇALMA LİSTELERİ"), {newPlaylist}, playlistRows(model)),
                      sidebarSection(text("AUDIOPHILE STUDIO", "ODYOFİL STÜDYO"), {}, toolRows(model)))
                      .choiceGroup()
                      .padding(12))
        .background(black(0.18))
        .id("sidebar");
}

} // namespace ravo
