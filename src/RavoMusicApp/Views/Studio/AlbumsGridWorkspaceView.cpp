/*
 * Shows the model's albums as a grid of painted cards or, when one is open, that album's header
 * and tracks. The model's selected album is the one switch between the two: a click on a card sets
 * it and the back button clears it. Cards and track rows are drawn by painter functions into cells
 * instead of being built from views. The grid's callbacks look albums up by index in the model at
 * the time of the call, while the detail page works on the track list it was built with.
 */
#include "RavoMusicApp/Views/Studio/AlbumsGridWorkspaceView.h"

#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoMusicApp/Views/Components/AudioQualityBadge.h"
#include "RavoMusicApp/Views/Components/TrackArtworkView.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using RavoByteFormatter::formatDuration;

constexpr LocalizedText albumsTitle = text("Albums", "Albümler");
constexpr int cardPadding = 10;
constexpr int captionHeight = 48;

/// The narrowest cards have no room for a cover of the full size.
int coverSizeIn(int cardWidth) {
    // A card 165 wide gets a cover of 165 - 20 = 145; from 178 upwards the cover stays at 158.
    return std::min(cardWidth - 2 * cardPadding, 158);
}

// Handed to the grid as a function, so that the height follows the width the cells end up with:
// 165 wide gives 145 + 8 + 48 + 20 = 221, and 205 wide gives 158 + 8 + 48 + 20 = 234. The 8 is the
// gap between cover and caption.
int cardHeight(int cardWidth) {
    return coverSizeIn(cardWidth) + 8 + captionHeight + 2 * cardPadding;
}

// The mark is measured from its text and set 8 inside the cover's top trailing corner. It must be
// drawn after the cover, or the cover would hide it.
void drawHiResMark(QPainter& painter, const QRectF& cover) {
    constexpr Font font = Font::mono(8.5, Weight::Black);
    const QSize size(textWidth("HI-RES", font) + 12, font.lineHeight() + 5);
    const QRect mark = alignedRect(size, Insets(8).inside(cover.toRect()), Align::Top | Align::Trailing);
    drawBox(painter, mark, {hiResGold, capsule});
    drawText(painter, mark, "HI-RES", font, black(), Align::Center);
}

void paintAlbumCard(const AlbumGroup& album, ArtworkLoader& covers, Cell& cell) {
    drawBox(cell.painter, cell.rect, {surface1, 14, borderSubtle});
    const QRect content = Insets(cardPadding).inside(cell.rect.toRect());
    // Must come to the same size as in `cardHeight`. The cover hangs from the top of the content
    // and the caption stands on its bottom, so the gap between them is only what the height
    // leaves: in a card 221 high the content is 201, the cover ends at 145 and the caption starts
    // at 153.
    const int coverSize = coverSizeIn(qRound(cell.rect.width()));
    const QRect cover = alignedRect({coverSize, coverSize}, content, Align::Top);
    covers.draw(cell.painter, cover, album.artworkCacheKey, 12);
    if (album.isHiRes())
        drawHiResMark(cell.painter, cover);
    const QString length =
        ravoFormat("{} tracks · {}", "{} parça · {}", album.tracks.size(), formatDuration(album.totalDuration()));
    drawLines(cell.painter, alignedRect({coverSize, captionHeight}, content, Align::Bottom),
        {{album.title, {13, Weight::Semibold}, textPrimary}, {album.artist, 11.5, textSecondary},
            {length, Font::mono(10.5), textMuted}});
}

View albumCards(MusicStudioViewModel& model) {
    // The loader sits in a shared pointer inside the paint lambda, so all cards, and any copy of
    // the lambda, use the same one. The key is the album's own id and not its index, which can
    // pass to another album when the list changes.
    const Cells cards{
        .count = [&] { return static_cast<int>(model.albums().size()); },
        .paint = [&model, covers = std::make_shared<ArtworkLoader>()](
                     Cell& cell) { paintAlbumCard(model.albums()[cell.index], *covers, cell); },
        .onClick = [&](int index, Qt::KeyboardModifiers) { model.setSelectedAlbumForDetail(model.albums()[index]); },
        .key = [&](int index) { return model.albums()[index].id().toUtf8(); },
    };
    return lazyGrid({.minCellWidth = 165,
                        .maxCellWidth = 205,
                        .cellHeight = cardHeight,
                        .spacing = 16,
                        .rowSpacing = 18,
                        .padding = 18},
        cards)
        .accessibleName(albumsTitle)
        .id("albums");
}

View albumGrid(MusicStudioViewModel& model) {
    const View count = label([&] { return ravoFormat("{} albums", "{} albüm", model.albums().size()); });
    return column({.spacing = 0}, pageHeading(albumsTitle, count).padding(18, 12), divider(borderSubtle),
        when([&] { return model.albums().isEmpty(); },
            [] { return emptyNote(text("No albums indexed yet.", "Henüz albüm bulunamadı.")); },
            [&] { return albumCards(model); }));
}

void paintAlbumTrack(const AudioTrack& track, bool isCurrent, Cell& cell) {
    const auto badge = AudioQualityBadge::of(track);
    // Gaps of 12 between four columns, of which the title takes what is left. In a cell 600 wide,
    // 572 remain after the side insets, and 572 - 36 - 24 - 52 = 460, less the badge's width, goes
    // to the title.
    const auto [number, title, quality, time] =
        splitRow(cell.rect.adjusted(14, 0, -14, 0), 12, 24, unbounded, badge.size().width(), 52);
    drawBox(cell.painter, cell.rect, {surface1, 8});
    // The number may spill 8 to either side of its 24, so that longer ones fit without shifting
    // the title. A track without a number shows its place in the list, counted from 1.
    drawText(cell.painter, number.adjusted(-8, 0, 8, 0), QString::number(track.trackNumber.value_or(cell.index + 1)),
        Font::mono(12), textMuted, Align::Center);
    drawText(cell.painter, title, track.title, {13, isCurrent ? Weight::Bold : Weight::Medium},
        isCurrent ? accent : textPrimary);
    badge.draw(cell.painter, quality);
    // The time starts 8 early, inside the gap, and stays flush with the trailing edge, which gives
    // long durations 60 instead of 52.
    drawText(cell.painter, time.adjusted(-8, 0, 0, 0), formatDuration(track.duration), Font::mono(12), textSecondary,
        Align::Trailing);
}

View albumHeader(MusicStudioViewModel& model, const AlbumGroup& album) {
    // Without a year the byline is the artist alone, with no dangling dot.
    const QString byline = album.year ? formatText("{} · {}", album.artist, *album.year) : album.artist;
    const QString length = formatText("{} tracks · {}", album.tracks.size(), formatDuration(album.totalDuration()));
    // Clearing the selection is all it takes to go back, as `albumsGridWorkspaceView` switches on
    // it. The play action copies the album, since the reference is not its own to keep, and the
    // button is hidden for an album without tracks because it starts at row 0.
    return row({.spacing = 16},
        glassButton(albumsTitle, "chevron.left", [&] { model.setSelectedAlbumForDetail(std::nullopt); })
            .id("backToAlbums"),
        trackArtworkView(album.artworkCacheKey, 74, 12),
        column({.spacing = 4}, label(album.title).font(20, Weight::Bold).color(textPrimary).id("title"),
            label(byline).font(13).color(textSecondary),
            label(length).font(Fonts::caption.monospaced()).color(textMuted))
            .lines(2),
        spacer(),
        primaryButton(
            text("Play Album", "Albümü Oynat"), "play.fill", [&model, album] { playFrom(model, album.tracks, 0); })
            .visible(!album.tracks.isEmpty())
            .id("playAlbum"))
        .padding(18);
}

View albumDetail(MusicStudioViewModel& model, const AlbumGroup& album) {
    // One copy serves all the row callbacks, so count, painting, playing and keys agree on what a
    // row index means. Which track is current is still asked of the model at each painting.
    const TrackList tracks = album.tracks;
    const Cells rows{
        .count = static_cast<int>(tracks.size()),
        .paint =
            [&model, tracks](
                Cell& cell) { paintAlbumTrack(*tracks[cell.index], isCurrentTrack(model, *tracks[cell.index]), cell); },
        .onDoubleClick = [&model, tracks](int row) { playFrom(model, tracks, row); },
        .key = [tracks](int row) { return tracks[row]->id.toRfc4122(); },
    };
    return column({.spacing = 0}, albumHeader(model, album), divider(borderSubtle),
        lazyList({.rowHeight = 34, .spacing = 4, .padding = 18}, rows).accessibleName(album.title).id("albumTracks"));
}

} // namespace

View albumsGridWorkspaceView(MusicStudioViewModel& model) {
    return switchOn([&] { return model.selectedAlbumForDetail(); },
        [&](const std::optional<AlbumGroup>& album) { return album ? albumDetail(model, *album) : albumGrid(model); });
}

} // namespace ravo
