/*
 * Composes small views in the studio's style, paints blocks of text directly with a QPainter, and
 * looks up playlists and the current track in the model. Nothing is stored between calls.
 */
#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {

using namespace RavoGlassTokens;

View pageHeading(Live<QString> title, const View& subtitle) {
    return column({.spacing = 2},
        label(std::move(title)).font(18, Weight::Bold).color(textPrimary).lines(1).id("title"),
        subtitle.font(11.5).color(textSecondary));
}

View cardTitle(Live<QString> title, const QString& symbol) {
    return label(std::move(title), symbol).font(Fonts::headline).color(accent);
}

View busyButton(
    Live<QString> title, const QString& symbol, const Live<bool>& isBusy, Action action, const ButtonStyle& style) {
    // The title is also the accessible name, so the button keeps its name while the spinner stands
    // in for the label.
    const View content = when(
        isBusy, [] { return spinner(); }, [=] { return label(title, symbol); });
    return button(content, std::move(action), style).disabled(isBusy).accessibleName(title);
}

View emptyNote(Live<QString> note) {
    return label(std::move(note)).color(textSecondary).fill();
}

void drawLines(QPainter& painter, const QRectF& rect, std::initializer_list<TextLine> lines) {
    constexpr int spacing = 2;
    // Starting at minus one gap leaves n - 1 gaps for n lines: heights 16 and 12 give -2 + 18 + 14
    // = 30.
    int height = -spacing;
    for (const TextLine& line : lines)
        height += line.font.lineHeight() + spacing;
    // Rounded so that the text starts on a whole unit: centre 100 and height 31 give 84.5, hence
    // 85.
    double top = std::round(rect.center().y() - height / 2.0);
    for (const TextLine& line : lines) {
        drawText(
            painter, QRectF(rect.left(), top, rect.width(), line.font.lineHeight()), line.text, line.font, line.color);
        top += line.font.lineHeight() + spacing;
    }
}

// Returns a copy, which later changes to the model's list do not touch.
std::optional<UserPlaylist> playlistWithID(const MusicStudioViewModel& model, const Uuid& id) {
    const auto found = std::ranges::find(model.playlists(), id, &UserPlaylist::id);
    return found == model.playlists().end() ? std::nullopt : std::optional(*found);
}

bool isCurrentTrack(const MusicStudioViewModel& model, const AudioTrack& track) {
    return model.currentTrack() && model.currentTrack()->id == track.id;
}

void playFrom(MusicStudioViewModel& model, const TrackList& tracks, qsizetype index) {
    // An index outside the list yields a null track here instead of an invalid access.
    if (const TrackPtr track = tracks.value(index))
        model.playTrack(track, tracks);
}

} // namespace ravo
