/*
 * Lays out a mute button, a custom-painted slider and a percentage label around one shared
 * interaction state. The owner's volume comes in through a live value, and requests go back
 * through the two callbacks. During a drag the state supplies the shown volume, so button, bar and
 * label follow the pointer whatever the owner does. Volumes run from 0 to 1 outside and from 0 to
 * 100 within the slider.
 */
#include "RavoMusicApp/Views/Components/VolumeProgressBarView.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/Views/Components/Accent.h"
#include "RavoMusicApp/Views/Components/VolumeBarInteractionState.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using State = VolumeBarInteractionState;

struct Metrics {
    double spacing;
    double symbolSize;
    /// The button's width and the bar area's height.
    int side;
    double trackHeight;
    double percentageSize;
    int percentageWidth;
};

constexpr Metrics compactMetrics{6, 11, 16, 7, 9.5, 29};
constexpr Metrics regularMetrics{7, 12, 18, 8.5, 10, 32};

void drawBar(QPainter& painter, const QRectF& area, double height, double volume, bool isDragging) {
    const QRectF track(area.left(), area.center().y() - height / 2, area.width(), height);
    drawBox(painter, track, {surface2, capsule, faded(borderSubtle, 0.8), 0.7});

    // A low volume still gets a fill 6 wide: 0.03 on a track of 100 would give only 3. A muted one
    // keeps its true width, which at zero draws nothing.
    const double filled = std::max(volume * track.width(), State::isMuted(volume) ? 0.0 : 6.0);
    if (filled > 0) {
        drawBox(painter, {track.topLeft(), QSizeF(filled, height)},
            {linearGradient({rgb(22, 154, 131), accent, rgb(123, 241, 216)}, Toward::Trailing), capsule});
    }
    // Between the muted and audible limits, 0.01 to 0.02, the fill is drawn without a knob.
    if (State::isAudible(volume)) {
        const double diameter = height + (isDragging ? 3 : 1);
        // The knob's left edge is worked out from height + 2 whether or not it is dragged, so it
        // does not jump sideways when a drag begins. With a height of 7 and a fill of 50 it lies
        // at 50 - 5.4 = 44.6, and on a track of 100 it stops at 91.
        const double x = std::min(std::max(filled - 0.6 * (height + 2), 0.0), track.width() - (height + 2));
        const QRectF knob(track.left() + x, track.center().y() - diameter / 2, diameter, diameter);
        drawShadow(painter, knob, capsule, {faded(accent, 0.55), 3});
        drawBox(painter, knob, {white(isDragging ? 1 : 0.92), capsule});
    }
}

} // namespace

View volumeProgressBarView(const VolumeBarOptions& options) {
    const Metrics metrics = options.compact ? compactMetrics : regularMetrics;
    const auto state = std::make_shared<State>();
    // These closures copy the options and share ownership of the state, so both outlive this call.
    const auto shown = [=] { return state->displayedVolume(options.volume()); };
    const auto follow = [=] { state->follow(options.volume()); };
    const auto toggleMute = [=] {
        // Asked for once and then sent twice, since toggleMute can change the remembered volume.
        const auto target = static_cast<float>(state->toggleMute(options.volume()));
        options.onDragVolume(target);
        options.onCommitVolume(target);
    };
    // The bar runs in percent, as the label beside it counts, so that a screen reader says "40", not "0.40".
    const auto percent = [=] { return shown() * 100; };
    const auto drag = [=](double percent) {
        const double volume = percent / 100;
        // The state takes the drag first, so that a change the owner makes in reply is already
        // known as an echo.
        state->drag(volume);
        options.onDragVolume(static_cast<float>(volume));
    };
    const auto commit = [=](double percent) {
        // From here the owner's volume is shown again, while the dragged one stays remembered for
        // unmuting.
        state->endDrag();
        options.onCommitVolume(static_cast<float>(percent / 100));
    };
    const auto percentText = [](double percent) { return formatText("{}%", std::lround(percent)); };
    const auto paint = [=](QPainter& painter, const QRectF& area, double volume, bool isDragging) {
        drawBar(painter, area, metrics.trackHeight, volume, isDragging);
    };

    // Following on appearance too lets the state remember a volume that was set before the bar was
    // shown.
    return row({.spacing = metrics.spacing},
        iconButton([=] { return State::speakerSymbol(shown()); }, toggleMute)
            .font(metrics.symbolSize, Weight::Semibold)
            .color([=] { return State::isMuted(shown()) ? danger : accent; })
            .width(metrics.side)
            .accessibleName(text("Mute", "Sessiz"))
            .id("mute"),
        slider({percent, drag}, {.maximum = 100, .onCommit = commit, .valueText = percentText, .paint = paint})
            .height(metrics.side)
            .accessibleName(text("Volume", "Ses"))
            .id("volume"),
        label([=] { return percentText(percent()); })
            .font(Font::mono(metrics.percentageSize, Weight::Semibold))
            .color(textSecondary)
            .lines(1)
            .width(metrics.percentageWidth, Align::Trailing)
            .visible(options.showPercentage))
        .onAppear(follow)
        .onChange(options.volume, follow);
}

} // namespace ravo
