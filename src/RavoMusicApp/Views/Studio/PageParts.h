#pragma once

// What the studio's pages have in common. Main thread only.

#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicApp/Views/Components/Accent.h"

namespace ravo {

/// A page's title above a line of smaller text.
View pageHeading(Live<QString> title, const View& subtitle);

View cardTitle(Live<QString> title, const QString& symbol);

/// A button that shows a spinner, and cannot be pressed, while its job runs.
View busyButton(
    Live<QString> title, const QString& symbol, const Live<bool>& isBusy, Action action, const ButtonStyle& style);

/// Stands in the middle of a page that has nothing to list.
View emptyNote(Live<QString> note);

struct TextLine {
    QString text;
    Font font;
    QColor color;
};

/// Lines of text 2 points apart, centred vertically as a block.
void drawLines(QPainter& painter, const QRectF& rect, std::initializer_list<TextLine> lines);

std::optional<UserPlaylist> playlistWithID(const MusicStudioViewModel& model, const Uuid& id);
bool isCurrentTrack(const MusicStudioViewModel& model, const AudioTrack& track);

/// Plays one track of a list, which becomes the queue. Does nothing if the list has no such track.
void playFrom(MusicStudioViewModel& model, const TrackList& tracks, qsizetype index);

} // namespace ravo
