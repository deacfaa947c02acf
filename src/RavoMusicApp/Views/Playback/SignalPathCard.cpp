/*
 * Shows how the current track reaches the output device as three boxes, source, DSP and output,
 * with a badge for the overall match. Each box is fed by a closure that builds a fresh `Stage`
 * from the model, so the boxes hold no state and follow the track, the config and the device. A
 * button to match the device's rate joins the badge only when `canMatchRate` finds a difference
 * that the device can resolve. `stateColor` also serves the transport bar's pill, so both colour a
 * state alike, apart from the neutral colour each passes in.
 */
#include "RavoMusicApp/Views/Playback/SignalPathCard.h"

#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

#include <cmath>

namespace ravo {
namespace {

using namespace RavoGlassTokens;

struct Stage {
    QString title;
    QString subtitle;
    bool isActive;
};

QString streamText(double rate, std::int64_t bitDepth, std::int64_t channels) {
    return formatText("{} · {}-bit · {}ch", formatKHz(rate), bitDepth, channels);
}

Stage sourceStage(const TrackPtr& track) {
    if (!track)
        return {"Idle", ravoText("No active stream", "Aktif akış yok"), false};
    return {displayLabel(track->codec), streamText(track->sampleRate, track->bitDepth, track->channelCount), true};
}

// The last value is a constant true: unlike the other two, this stage is drawn as active even when
// the equalizer is off or nothing plays.
Stage dspStage(const MusicAppConfig& config) {
    const EQConfiguration& eq = config.eqConfig;
    return {eq.isEnabled ? formatText("10-Band EQ ({})", rowOf(eq.preset).localizedName())
                         : ravoText("Direct Bypass (Bit-Clean)", "Doğrudan Geçiş (Bypass)"),
        config.gaplessEnabled ? ravoText("Gapless Pre-Scheduled · 32-Band FFT", "Kesintisiz Oynatma · 32-Bant FFT")
                              : "32-Band FFT",
        true};
}

// Rate and bit depth come from the evaluated path, not from the device, so they show even without
// one; the name and the channel count then fall back to "System Output" and 2.
Stage outputStage(const std::optional<AudioDACDevice>& device, const SignalPathEvaluation& path) {
    return {device ? device->name : "System Output",
        streamText(path.dacRateHz, path.dacBitDepth, device ? device->outputChannels : 2), device.has_value()};
}

bool canMatchRate(const TrackPtr& track, const std::optional<AudioDACDevice>& device) {
    // Track and device are tested first because the rest dereferences them. Differences under 10
    // Hz count as equal: for a 44100 track, a device at 44095 is 5 away and gets no button, while
    // one at 48000 is 3900 away and gets it if it supports 44100.
    return track && device && std::abs(device->nominalSampleRate - track->sampleRate) >= 10
        && device->supportsSampleRate(track->sampleRate);
}

View signalStageBox(const QString& step, const std::function<Stage()>& stage) {
    // Each closure copies `stage`, which is only a reference here and may end with the call, and
    // asks it anew for the one field it shows.
    const Live<bool> isActive = [stage] { return stage().isActive; };
    const Live<QString> title = [stage] { return stage().title; };
    const Live<QString> subtitle = [stage] { return stage().subtitle; };
    return column({.spacing = 4},
        label(step).font(Font::mono(9.5, Weight::Bold)).color(either(isActive, accent, textMuted)),
        // Each keeps to one line; what does not fit is in its tooltip.
        label(title).font(13, Weight::Semibold).color(textPrimary).tooltip(title),
        label(subtitle).font(Font::mono(11)).color(textSecondary).tooltip(subtitle))
        .lines(1)
        .fillWidth()
        .padding(12)
        .background(surface1, 10)
        .border(either(isActive, faded(accent, 0.4), borderSubtle))
        .id("stage");
}

View matchBadge(const MusicStudioViewModel& model) {
    const auto color = [&] { return stateColor(model.signalPath().state, textSecondary); };
    return row({.spacing = 6}, dot(8, color), label([&] { return rowOf(model.signalPath().state).badgeLabel(); }))
        .font(Fonts::caption.weighted(Weight::Bold))
        .color(color)
        .idealWidth()
        .padding(10, 4)
        .background([color] { return faded(color(), 0.16); }, capsule)
        .id("matchState");
}

View matchRateButton(MusicStudioViewModel& model) {
    const auto title = [&] {
        // Needs a current track; `canMatchRate`, which guards this button, has already checked for
        // one.
        return ravoFormat("Match DAC to {}", "DAC'ı {} Yap", model.currentTrack()->sampleRateKHzText());
    };
    return primaryButton(title, "lock.fill", [&] { model.matchDACSampleRateToCurrentTrack(); }).id("matchRate");
}

} // namespace

QColor stateColor(SignalPathMatchState state, const QColor& neutral) {
    using enum SignalPathMatchState;
    // There is no `default`, so a compiler with switch warnings on points here when a state is
    // added.
    switch (state) {
    case bitPerfectMatch:
        return success;
    case dspActiveMatch:
        return accent;
    case upsampling:
    case downsampling:
        return warning;
    case idle:
    case lossySource:
        break;
    }
    return neutral;
}

View signalPathCard(MusicStudioViewModel& model) {
    const auto arrow = [] { return icon("arrow.right").color(textMuted); };
    const auto title = text("Live Audiophile Signal Path", "Canlı Odyofil Sinyal Yolu");
    return RavoGlassCard(16, 14,
        column({.spacing = 14},
            row({}, cardTitle(title, "point.3.connected.trianglepath.dotted"), spacer(), matchBadge(model),
                when([&] { return canMatchRate(model.currentTrack(), model.activeOutputDevice()); },
                    [&] { return matchRateButton(model); })),
            row({.spacing = 10}, signalStageBox("1. SOURCE", [&] { return sourceStage(model.currentTrack()); }),
                arrow(), signalStageBox("2. DSP ENGINE", [&] { return dspStage(model.config()); }), arrow(),
                signalStageBox(
                    "3. PIPEWIRE DAC", [&] { return outputStage(model.activeOutputDevice(), model.signalPath()); }))));
}

} // namespace ravo
