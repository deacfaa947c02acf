/*
 * Shows the displayed tracks as a lazily painted list, in which a row is a number that the
 * callbacks look up in the model's current list. Painting, clicks and menus all start from that
 * index, so it holds only as long as the list does not change. Whatever runs later, such as a menu
 * action or a click on the heart, therefore carries the track or its ID. The header and the rows
 * take their widths from the same constants, which keeps the columns aligned.
 */
#include "RavoMusicApp/Views/Studio/TrackTable.h"

#include "Platform/Desktop/Openers.h"
#include "Platform/Views/PaintRecord.h"
#include "Platform/Views/Scroller.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoMusicApp/Views/Components/AudioQualityBadge.h"
#include "RavoMusicApp/Views/Components/TrackArtworkView.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// These widths are used by both the header and the painted rows. A width written into one of them
// alone would shift its columns against the other's.
constexpr int columnSpacing = 10;
constexpr int numberWidth = 28;
constexpr int artworkSize = 36;
constexpr int albumWidth = 175;
constexpr int qualityWidth = 145;
constexpr int timeWidth = 54;
constexpr int heartWidth = 28;
constexpr Insets rowInsets(10, 6);
constexpr Insets listInsets(12, 8);

/// The titles of the columns, as the header shows them and a screen reader hears them. The heart's column shows none.
constexpr LocalizedText numberTitle = text("#", "#");
constexpr LocalizedText trackTitle = text("TRACK / ARTIST", "PARÇA / SANATÇI");
constexpr LocalizedText albumTitle = text("ALBUM", "ALBÜM");
constexpr LocalizedText qualityTitle = text("QUALITY", "KALİTE");
constexpr LocalizedText timeTitle = text("TIME", "SÜRE");
constexpr LocalizedText favoriteTitle = text("Favorite", "Favori");

View trackTableHeader() {
    // The header has no column for the cover: the title fills the free width and so spans the
    // cover, the gap and the text below it. The empty box holds the heart's place, without which
    // the other columns would slide to the right. The side padding adds the list's inset to the
    // row's, as the rows are indented by both.
    return row({.spacing = columnSpacing}, label(numberTitle).width(numberWidth), label(trackTitle).fillWidth(),
        label(albumTitle).width(albumWidth, Align::Leading), label(qualityTitle).width(qualityWidth, Align::Leading),
        label(timeTitle).width(timeWidth, Align::Trailing), box().size(heartWidth, 1))
        .font(Font(10, Weight::Bold).tracked(0.6))
        .color(textMuted)
        .lines(1)
        .padding(listInsets.leading + rowInsets.leading, 7);
}

// Paints one row from the model's present state and records its columns and the heart's hit area
// in the cell. Nothing is kept between calls except what the cover loader holds.
void paintTrackRow(MusicStudioViewModel& model, ArtworkLoader& covers, Cell& cell) {
    const AudioTrack& track = *model.displayedTracks()[cell.index];
    const bool isCurrent = isCurrentTrack(model, track);
    QPainter& painter = cell.painter;
    // The selection wins over the playing track for the background. A row that is both still shows
    // that it is current by its symbol and its bold, accented title.
    if (model.selectedTrackIDs().contains(track.id))
        drawBox(painter, cell.rect, {faded(accent, 0.2), 9, faded(accent, 0.6)});
    else if (isCurrent)
        drawBox(painter, cell.rect, {surface2, 9, borderSubtle});

    // The title gets the width that the fixed columns leave. The order of the names must match the
    // order of the widths, or the contents would be drawn in each other's columns.
    const auto [number, artwork, titles, album, quality, time, heart] = splitRow(rowInsets.inside(cell.rect.toRect()),
        columnSpacing, numberWidth, artworkSize, unbounded, albumWidth, qualityWidth, timeWidth, heartWidth);
    // The cover lies in the title's column, as under the header.
    cell.columns = {number, titles.adjusted(-artworkSize - columnSpacing, 0, 0, 0), album, quality, time, heart};
    // A track without a number shows its place in the list, counted from one: row 0 reads 1.
    const QString position = formatText("{}", track.trackNumber.value_or(cell.index + 1));
    if (isCurrent) {
        const bool isPlaying = model.playbackState() == PlaybackState::playing;
        drawSymbol(painter, number, isPlaying ? "waveform" : "pause.fill", {12, Weight::Bold}, accent);
        // The symbol stands in for the number, which a reader still hears, with what the symbol shows.
        PaintRecord::note(painter, number,
            formatText(
                "{}, {}", position, isPlaying ? ravoText("playing", "çalıyor") : ravoText("paused", "duraklatıldı")));
    } else {
        // A long list's positions may spill into the gaps on either side.
        drawText(painter, number.adjusted(-8, 0, 8, 0), position, Font::mono(11.5), textMuted, Align::Center);
    }
    covers.draw(painter, artwork, track.artworkCacheKey, 6);
    drawLines(painter, titles,
        {{track.title, {13, isCurrent ? Weight::Bold : Weight::Medium}, isCurrent ? accent : textPrimary},
            {track.displayArtist(), 11.5, textSecondary}});
    drawText(painter, album, track.displayAlbum(), 12, textSecondary);
    AudioQualityBadge::of(track).draw(painter, quality);
    // The time may reach into the gap on its left, which gives a long duration 10 pixels more. Its
    // right edge stays in line with the header's.
    drawText(painter, time.adjusted(-columnSpacing, 0, 0, 0), RavoByteFormatter::formatDuration(track.duration),
        Font::mono(11.5), textSecondary, Align::Trailing);
    drawSymbol(painter, heart, track.isFavorite ? "heart.fill" : "heart", 12, track.isFavorite ? danger : textMuted);
    // The action captures the ID and not the row, so it still reaches this track if the list has
    // changed by the time it runs.
    cell.addHitArea({.name = "favorite",
        .rect = heart,
        .action = [&model, id = track.id] { model.toggleFavorite(id); },
        .accessibleName = favoriteTitle(),
        .isChecked = track.isFavorite});
}

// A plain click makes the row the whole selection, while a click with Control toggles it and
// leaves the others alone. `remove` tells whether the ID was there: if it was, the click has
// deselected it, and if not, it is inserted.
void selectRow(MusicStudioViewModel& model, int row, Qt::KeyboardModifiers modifiers) {
    const Uuid id = model.displayedTracks()[row]->id;
    if (!modifiers.testFlag(Qt::ControlModifier))
        model.selectedTrackIDs.set({id});
    else if (QSet<Uuid>& selection = model.selectedTrackIDs.edit(); !selection.remove(id))
        selection.insert(id);
}

Menu rowMenu(MusicStudioViewModel& model, int row) {
    // The actions hold this track instead of looking the row up again, so a change of the list
    // while the menu is open cannot direct them at another one. Playing, queueing and revealing
    // ask the model for its latest state first.
    const TrackPtr track = model.displayedTracks()[row];
    // The selection is set before the page changes, so the editor opens on this track alone, even
    // if others were selected.
    const auto editTags = [&model, track] {
        model.selectedTrackIDs.set({track->id});
        model.setSelectedDestination(MusicSidebarDestination::batchTagEditor);
    };
    // Removal goes by row and not by track, so the row must still show the same track. A row past
    // the end of a shortened list gives a null pointer, which ends the check before the IDs are
    // compared.
    const auto removeFromQueue = [&model, track, row] {
        // The list may have changed while the menu was open.
        if (const TrackPtr shown = model.displayedTracks().value(row); shown && shown->id == track->id)
            model.removeDisplayedRowFromQueue(row);
    };
    Menu menu{
        {ravoText("Play Now", "Şimdi Oynat"), [&model, track] { model.playTrack(model.latest(track)); }},
        {ravoText("Play Next", "Sırada Oynat"), [&model, track] { model.enqueuePlayNext(model.latest(track)); }},
        {ravoText("Add to Queue", "Kuyruğa Ekle"), [&model, track] { model.enqueueEnd(model.latest(track)); }},
        MenuItem::separator(),
        {ravoText("Edit Tags…", "Etiketleri Düzenle…"), editTags},
        {ravoText("Show in File Manager", "Dosya Yöneticisinde Göster"),
            [&model, track] { revealInFileManager(model.latest(track)->url); }},
    };
    // Only the queue's page gets this entry, since on another page the row is not a position in
    // the queue.
    if (model.selectedDestination().page == MusicSidebarDestination::queue) {
        menu.push_back(MenuItem::separator());
        menu.push_back({ravoText("Remove from Queue", "Kuyruktan Çıkar"), removeFromQueue});
    }
    return menu;
}

} // namespace

View trackTable(MusicStudioViewModel& model) {
    // The cover loader is made once, with the paint callback, and shared by its copies, so it
    // lasts from one paint to the next. The column titles stand in the same order as the
    // rectangles that painting puts into the cell.
    const Cells rows{
        .count = [&] { return static_cast<int>(model.displayedTracks().size()); },
        .paint = [&model, covers = std::make_shared<ArtworkLoader>()](
                     Cell& cell) { paintTrackRow(model, *covers, cell); },
        .onClick = [&](int row, Qt::KeyboardModifiers modifiers) { selectRow(model, row, modifiers); },
        .onDoubleClick = [&](int row) { playFrom(model, model.displayedTracks(), row); },
        .menu = [&](int row) { return rowMenu(model, row); },
        .isSelected = [&](int row) { return model.selectedTrackIDs().contains(model.displayedTracks()[row]->id); },
        .columns = {numberTitle, trackTitle, albumTitle, qualityTitle, timeTitle, favoriteTitle},
        .key = [&](int row) { return model.displayedTracks()[row]->id.toRfc4122(); },
    };
    const View list =
        lazyList({.rowHeight = artworkSize + rowInsets.vertical(), .spacing = 2, .padding = listInsets}, rows)
            .accessibleName(text("Tracks", "Parçalar"))
            .id("tracks");
    // Another list starts at its top; the same list, changed, stays where it was scrolled to. Either way it is the
    // same list to a screen reader, which may be holding it and its rows.
    auto& scroller = static_cast<Scroller&>(list.element());
    // Watches the number of the list and not its tracks, so an edit within the same list does not
    // scroll. The cast above is unchecked and relies on `lazyList` making a `Scroller`. The
    // reference to it is used by a callback registered on that same list.
    list.onChange([&] { return model.displayedListNumber(); }, [&scroller] { scroller.scrollTo(0); });
    return column({.spacing = 0}, trackTableHeader(), divider(faded(borderSubtle, 0.6)), list);
}

} // namespace ravo
