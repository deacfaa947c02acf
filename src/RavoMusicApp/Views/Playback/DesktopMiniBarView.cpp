/*
 * Builds a fixed-size strip with the current track, transport buttons, a spectrum, the volume,
 * window buttons and a progress bar below them. The whole strip drags its window and shows an open
 * hand, while the controls and the progress bar put the arrow back. Playback goes through the
 * model, which must outlive the view, and the two actions passed in restore the studio or close
 * the strip. The restoring action is reached from the track area, a button and the Escape key.
 */
#include "RavoMusicApp/Views/Playback/DesktopMiniBarView.h"

#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

#include <QPainter>

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// The backdrop's fill and its edge line both use this radius, so they stay in step.
constexpr double cornerRadius = 14;

View withCursor(Qt::CursorShape shape, const View& view) {
    view.element().setCursor(shape);
    return view;
}

QString dragTooltip(const TrackPtr& track) {
    const QString hint =
        ravoText("Drag to move · Double-click to open Studio", "Taşımak için sürükleyin · Stüdyo için çift tıklayın");
    // Without a track only the hint is left. The null test must stay ahead of the formatting,
    // which reads the track.
    return track ? formatText("{} — {}\n{}", track->title, track->displayArtist(), hint) : hint;
}

View trackArea(MusicStudioViewModel& model, Action onExpandStudio) {
    const auto track = [&] {
        return column({.spacing = 1}, currentTitle(model).font(11, Weight::Semibold), currentArtist(model).font(9));
    };
    const auto idle = [] {
        return column({.spacing = 1}, label("RavoMusic").font(11, Weight::Bold),
            label(text("Ready", "Hazır")).font(9).color(textMuted));
    };
    // The grip icon and the artwork are there in both states, and only the two lines of text
    // switch between the track and the idle message.
    const View content =
        row({.spacing = 5}, icon("line.3.horizontal").font(8, Weight::Bold).color(faded(textMuted, 0.75)).width(8),
            currentArtwork(model, 30, 6), when(hasTrack(model), track, idle));
    // The content lets clicks through, so the box beside it in the layers gets the drag, the
    // double-click and the tooltip over the whole 140 by 34 area. A control added to the content
    // would not be clickable.
    return layers(content.color(textPrimary).lines(1).fillWidth().passesClicks(),
        box()
            .dragsWindow(std::move(onExpandStudio))
            .tooltip([&] { return dragTooltip(model.currentTrack()); })
            .id("trackArea"))
        .size(140, 34);
}

View transport(MusicStudioViewModel& model) {
    // The font at the end is for the previous and next buttons, as the play button sets its own.
    // Its near-black glyph needs the near-white capsule behind it.
    return row({.spacing = 5}, previousButton(model).size(15, 22),
        playPauseButton(model, playPauseGlyph(model))
            .font(10, Weight::Bold)
            .color(black(0.92))
            .size(24, 24)
            .background(white(0.95), capsule),
        nextButton(model).size(15, 22))
        .font(10, Weight::Semibold);
}

View windowButtons(Action onExpandStudio, Action onCloseMiniBar) {
    return row({.spacing = 4},
        iconButton("arrow.up.left.and.arrow.down.right", std::move(onExpandStudio))
            .font(8, Weight::Semibold)
            .color(textPrimary)
            .size(17, 17)
            .background(surface2, capsule)
            .tooltip(text("Restore RavoMusic Studio", "RavoMusic Stüdyoyu Büyüt"))
            .id("restoreStudio"),
        iconButton("xmark", std::move(onCloseMiniBar))
            .font(8, Weight::Bold)
            .color(textSecondary)
            .size(17, 17)
            .background(surface1, capsule)
            .tooltip(text("Hide Desktop Mini Bar", "Masaüstü Mini Barı Gizle"))
            .id("closeMiniBar"));
}

void drawBackdrop(QPainter& painter, const QRectF& rect) {
    const QBrush ground = linearGradient({rgb(12, 39, 41, 0.95), rgb(7, 23, 27, 0.97)}, Toward::BottomTrailing);
    const QBrush edge = linearGradient({faded(accent, 0.45), faded(borderSubtle, 0.85)}, Toward::BottomTrailing);
    drawBox(painter, rect, {ground, cornerRadius});
    painter.strokePath(roundedPath(rect.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5), QPen(edge, 1));
}

} // namespace

View desktopMiniBarView(MusicStudioViewModel& model, Action onExpandStudio, Action onCloseMiniBar) {
    const View spectrumPanel =
        layers(spectrum(model).size(44, 18)).padding(3, 2).background(black(0.3), 6).border(borderSubtle, 0.6);
    // The restoring action is copied here, as it is needed twice more below, while the closing one
    // has its last use and is moved.
    const View controls = row({.spacing = 6}, transport(model), spectrumPanel, volumeBar(model, true, false).width(72),
        windowButtons(onExpandStudio, std::move(onCloseMiniBar)));
    const View progress = compactProgressBarScrubberView(model.clockState, hasTrack(model), false, seekAction(model));
    const View content = column({.spacing = 2, .align = Align::Center},
        row({.spacing = 6}, trackArea(model, onExpandStudio), withCursor(Qt::ArrowCursor, controls))
            .padding(Insets(8, 4, 8, 0)),
        layers(withCursor(Qt::ArrowCursor, progress)).padding(Insets(12, 0, 12, 2)));
    // Only this last use may move the restoring action: anything new that needs it must take its
    // copy earlier. The outer drag is given no action, so just the track area passes one on.
    return withCursor(Qt::OpenHandCursor, layers(canvas(drawBackdrop), content).size(404, 50).dragsWindow())
        .shortcut(QKeySequence(Qt::Key_Escape), std::move(onExpandStudio));
}

} // namespace ravo
