/*
 * Puts the list of artists beside a pane with the tracks of the chosen one. A click stores only a
 * name in the shared state; a binding there resolves it against the model's artists, and both
 * halves read the result. The highlight and the pane therefore follow the same artist, even when
 * the stored name is no longer in the list. The pane is switched by the artist's name, while its
 * counts and rows read the state as they are needed.
 */
#include "RavoMusicApp/Views/Studio/ArtistsWorkspaceView.h"

#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoMusicApp/Views/Components/AudioQualityBadge.h"
#include "RavoMusicApp/Views/Components/TrackArtworkView.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr int artworkSize = 34;

// The binding captures `this`, so the object must stay where it was made. It is created in a
// shared pointer, which the list and the pane hold by copies.
struct ArtistsUIState {
    explicit ArtistsUIState(const MusicStudioViewModel& model)
        : resolution([this, &model] {
              const QList<ArtistGroup>& artists = model.artists();
              const auto named = std::ranges::find(artists, selectedArtistName(), &ArtistGroup::name);
              // With artists A and C and the stored name B, this resolves to A. With no artists at
              // all, `value(0)` gives a default `ArtistGroup`, whose empty name makes the page
              // show its note.
              artist.set(named == artists.end() ? artists.value(0) : *named);
          }) {}

    /// Outlasts its artist, who is chosen again on coming back.
    Observable<QString> selectedArtistName;
    /// The one of that name, or else the first.
    Observable<ArtistGroup> artist;
    // Declared last, so that both observables exist before the binding's function can run and are
    // destroyed only after the binding is.
    Binding resolution;
};

using StatePtr = std::shared_ptr<ArtistsUIState>;

void paintArtistRow(const ArtistGroup& artist, bool isSelected, ArtworkLoader& covers, Cell& cell) {
    if (isSelected)
        drawBox(cell.painter, cell.rect, {faded(accent, 0.22), 8});
    // The list's rows are `artworkSize` + 14 = 48 high; 7 off the top and bottom leaves 34, which
    // makes the artwork's column square.
    const auto [artwork, titles] = splitRow(cell.rect.adjusted(10, 7, -10, -7), 10, artworkSize, unbounded);
    covers.draw(cell.painter, artwork, artist.artworkCacheKey, capsule);
    drawLines(cell.painter, titles,
        {{artist.name, {12.5, isSelected ? Weight::Semibold : Weight::Regular}, isSelected ? white() : textPrimary},
            {formatText("{} alb · {} trk", artist.albumCount, artist.tracks.size()), 10.5, textMuted}});
}

View artistList(MusicStudioViewModel& model, const StatePtr& state) {
    const auto paint = [&model, state, covers = std::make_shared<ArtworkLoader>()](Cell& cell) {
        const ArtistGroup& artist = model.artists()[cell.index];
        // Compared with the resolved artist, not with the stored name, so that the first artist is
        // highlighted before anything has been clicked.
        paintArtistRow(artist, artist.name == state->artist().name, *covers, cell);
    };
    // Stores the name and not the row, as a row number would point to somebody else once the list
    // changes.
    const auto choose = [&model, state](int row, Qt::KeyboardModifiers) {
        state->selectedArtistName.set(model.artists()[row].name);
    };
    const auto isChosen = [&model, state](int row) { return model.artists()[row].name == state->artist().name; };
    return lazyList({.rowHeight = artworkSize + 14, .spacing = 4, .padding = 12},
        {.count = [&] { return static_cast<int>(model.artists().size()); },
            .paint = paint,
            .onClick = choose,
            .isSelected = isChosen,
            .key = [&model](int row) { return model.artists()[row].id().toUtf8(); }})
        .width(240)
        .accessibleName(text("Artists", "Sanatçılar"))
        .id("artists");
}

void paintArtistTrack(const AudioTrack& track, bool isCurrent, ArtworkLoader& covers, Cell& cell) {
    constexpr Font timeFont = Fonts::caption.monospaced();
    const auto badge = AudioQualityBadge::of(track);
    const QString length = RavoByteFormatter::formatDuration(track.duration);
    // Rows of `artworkSize` + 16 = 50 less 8 above and below leave a square of 34 for the cover.
    // The time column is exactly as wide as its text, so the text reaches the trailing edge
    // without being aligned; it must be measured in the font it is drawn in.
    const auto [artwork, titles, quality, time] = splitRow(cell.rect.adjusted(8, 8, -8, -8), 10, artworkSize, unbounded,
        badge.size().width(), textWidth(length, timeFont));
    drawBox(cell.painter, cell.rect, {surface1, 8});
    covers.draw(cell.painter, artwork, track.artworkCacheKey, 6);
    drawLines(cell.painter, titles,
        {{track.title, {13, Weight::Medium}, isCurrent ? accent : textPrimary},
            {track.displayAlbum(), Fonts::caption, textSecondary}});
    badge.draw(cell.painter, quality);
    drawText(cell.painter, time, length, timeFont, textSecondary);
}

View artistPane(MusicStudioViewModel& model, const StatePtr& state, const QString& name) {
    const auto counts = [state] {
        const ArtistGroup& artist = state->artist();
        return ravoFormat("{} album(s) · {} track(s)", "{} albüm · {} parça", artist.albumCount, artist.tracks.size());
    };
    // Serves both the button, with row 0, and a double click on a row. The tracks are read at that
    // moment, so a list that has changed since the pane was built is played as it now stands.
    const auto play = [&model, state](int row) { playFrom(model, state->artist().tracks, row); };
    const auto paint = [&model, state, covers = std::make_shared<ArtworkLoader>()](Cell& cell) {
        // The group only tells which track is in the row; what is painted comes from the record
        // that the model returns for it.
        const TrackPtr track = model.latest(state->artist().tracks[cell.index]);
        paintArtistTrack(*track, isCurrentTrack(model, *track), *covers, cell);
    };
    const View header = row({},
        column({.spacing = 2}, label(name).font(20, Weight::Bold).color(textPrimary).lines(2).id("title"),
            label(counts).font(Fonts::caption).color(textSecondary)),
        spacer(),
        primaryButton(text("Play Artist", "Sanatçıyı Oynat"), "play.fill", [play] { play(0); }).id("playArtist"));
    // The count is a function here, as the same artist may gain or lose tracks while the pane
    // stays.
    return column({.spacing = 0}, header.padding(18), divider(borderSubtle),
        lazyList({.rowHeight = artworkSize + 16, .spacing = 4, .padding = 18},
            {.count = [state] { return static_cast<int>(state->artist().tracks.size()); },
                .paint = paint,
                .onDoubleClick = play,
                .key = [state](int row) { return state->artist().tracks[row]->id.toRfc4122(); }})
            .accessibleName(name)
            .id("artistTracks"));
}

} // namespace

View artistsWorkspaceView(MusicStudioViewModel& model) {
    const auto state = std::make_shared<ArtistsUIState>(model);
    // An empty name stands for "no artists", as the state falls back to the first artist whenever
    // there is one.
    const auto pane = [&model, state](const QString& name) {
        return name.isEmpty() ? emptyNote(text("No artists indexed yet.", "Henüz sanatçı yok."))
                              : artistPane(model, state, name);
    };
    // Switching on the name alone leaves the pane in place when only the artist's tracks change,
    // and the live callbacks pick those up.
    return row({.spacing = 0}, artistList(model, state), verticalDivider(borderSubtle),
        switchOn([state] { return state->artist().name; }, pane));
}

} // namespace ravo
