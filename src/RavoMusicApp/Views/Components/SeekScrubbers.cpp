/*
 * Builds two seek bars, a full one and a thin one, from the same slider and time labels. Each bar
 * has one shared ScrubberDragState, kept alive by the closures that read it. A drag writes its
 * time there, so the labels move with the pointer while the clock plays on; letting go sends one
 * seek and clears the time, and everything follows the clock again.
 */
#include "RavoMusicApp/Views/Components/SeekScrubbers.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoMusicApp/Views/Components/Accent.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using RavoByteFormatter::formatDuration;

struct ScrubberDragState {
    explicit ScrubberDragState(const PlaybackClockState& clockState) : clock(clockState) {}

    // Never zero, so the slider keeps a usable range while no duration is known.
    double total() const { return std::max(clock.duration(), 0.1); }
    double shownTime() const { return scrubTime() ? *scrubTime() : clock.currentTime(); }

    // Only referred to, so the clock must outlive every view made from it.
    const PlaybackClockState& clock;
    // Empty when nothing is being dragged; a drag to the very start holds 0, which still counts as
    // a time.
    Observable<std::optional<double>> scrubTime;
};

using StatePtr = std::shared_ptr<ScrubberDragState>;

View scrubberSlider(const StatePtr& state, SeekAction onSeek, decltype(SliderOptions::paint) paint = {}) {
    const auto commit = [=](double seconds) {
        // The seek goes out before the held time is dropped. The other way round, the bar would
        // return to the clock's old position before the seek was even asked for. onSeek is called
        // unchecked, so it must not be empty.
        onSeek(seconds);
        state->scrubTime.set(std::nullopt);
    };
    return slider({[=] { return state->shownTime(); }, [=](double seconds) { state->scrubTime.set(seconds); }},
        {.maximum = [=] { return state->total(); },
            .keyStep = 5,
            .onCommit = commit,
            .valueText = [](double seconds) { return formatDuration(seconds); },
            .paint = std::move(paint)})
        .tint(accent)
        .accessibleName(text("Position", "Konum"))
        .id("seek");
}

// The time labels' widths are minimums: a time of an hour or more is longer.

View elapsedLabel(const StatePtr& state) {
    return label([=] { return formatDuration(state->shownTime()); }).idealWidth().id("elapsed");
}

View durationLabel(const StatePtr& state) {
    // Reads the clock rather than total(), whose minimum is meant for the slider's range and not
    // for display.
    return label([=] { return formatDuration(state->clock.duration()); }).idealWidth().id("duration");
}

View timeColumn(const View& time, int width, Qt::Alignment alignment) {
    return layers(time.anchor(alignment)).minWidth(width);
}

} // namespace

View liveSeekScrubberView(
    const PlaybackClockState& clockState, Live<bool> isEnabled, bool compactLayout, SeekAction onSeek) {
    const auto state = std::make_shared<ScrubberDragState>(clockState);
    const View bar = scrubberSlider(state, std::move(onSeek)).enabled(std::move(isEnabled));
    if (compactLayout) {
        return column({.spacing = 4}, bar, row({}, elapsedLabel(state), spacer(), durationLabel(state)))
            .font(Font::mono(10))
            .color(textSecondary)
            .lines(1);
    }
    // Counts down during a drag too, since it uses the shown time: at 50 of 200 seconds it formats
    // 150 after the minus sign.
    const View remaining =
        label([=] { return u'-' + formatDuration(state->total() - state->shownTime()); }).idealWidth().id("remaining");
    return row({}, timeColumn(elapsedLabel(state), 40, Align::Trailing).color(textSecondary), bar,
        timeColumn(remaining, 46, Align::Leading).color(textMuted))
        .font(Font::mono(10.5))
        .lines(1);
}

View compactProgressBarScrubberView(
    const PlaybackClockState& clockState, Live<bool> isEnabled, bool showTimestamps, SeekAction onSeek) {
    const auto state = std::make_shared<ScrubberDragState>(clockState);
    const auto paint = [showTimestamps](QPainter& painter, const QRectF& area, double progress, bool) {
        const double height = showTimestamps ? 5 : 3.5;
        // Centred in the area, which is taller than the painted bar: the slider gets a height of 8
        // or 12, the bar 3.5 or 5.
        QRectF shape(area.left(), area.center().y() - height / 2, area.width(), height);
        drawBox(painter, shape, {faded(surface2, showTimestamps ? 1 : 0.85), capsule});
        // At least 4 wide, so the start of a track is visible: 1% of 200 would be 2. At zero
        // progress the fill is left out altogether.
        shape.setWidth(std::max(progress * area.width(), 4.0));
        if (progress > 0)
            drawBox(painter, shape, {accent, capsule});
    };
    const View bar = scrubberSlider(state, std::move(onSeek), paint).enabled(std::move(isEnabled));
    if (!showTimestamps)
        return bar.height(8);
    return row({.spacing = 6}, timeColumn(elapsedLabel(state), 32, Align::Trailing), bar.height(12),
        timeColumn(durationLabel(state), 32, Align::Leading))
        .font(Font::mono(9.5))
        .color(textMuted)
        .lines(1);
}

} // namespace ravo
