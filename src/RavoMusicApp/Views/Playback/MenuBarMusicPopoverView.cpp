/*
 * Stacks a small remote control in a fixed width: brand and quality badge, now-playing card,
 * scrubber, transport, volume, equalizer switch and three buttons. It reads and drives the same
 * view model as the transport bar, through the same PlaybackParts, so the two agree without
 * talking to each other. Opening the studio or the mini bar and quitting are left to the three
 * actions that the caller passes in.
 */
#include "RavoMusicApp/Views/Playback/MenuBarMusicPopoverView.h"

#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

View header(MusicStudioViewModel& model) {
    return row({}, RavoBrandMark{18, RavoBrandMarkStyle::currentApp(), false}.view(),
        label("RavoMusic").font(13.5, Weight::Bold), spacer(),
        when(hasTrack(model), [&] { return currentQualityBadge(model); }));
}

View nowPlayingCard(MusicStudioViewModel& model) {
    const auto track = [&] {
        return column({.spacing = 3}, currentTitle(model).font(13.5, Weight::Semibold),
            currentArtist(model).font(Fonts::caption),
            label([&] { return model.signalPath().compactPillText(); }).font(Font::mono(10)).color(accent).lines(1));
    };
    const auto idle = [&] {
        return column({.spacing = 3}, label(text("No Track Playing", "Aktif Parça Yok")).font(13, Weight::Semibold),
            label([&] { return ravoFormat("{} tracks in library", "Kütüphanede {} parça", model.tracks().size()); })
                .font(Fonts::caption)
                .color(textSecondary));
    };
    return row({.spacing = 12}, currentArtwork(model, 58, 10), when(hasTrack(model), track, idle))
        .fillWidth()
        .padding(10)
        .background(surface1, 10);
}

View transport(MusicStudioViewModel& model) {
    // These symbols bring their own disc, so the face is used as it is, without the nudge that
    // `playPauseGlyph` gives a bare triangle.
    const View face = icon(either(isPlaying(model), "pause.circle.fill", "play.circle.fill"));
    return row({.spacing = 20}, previousButton(model).font(16), playPauseButton(model, face).font(34).color(accent),
        nextButton(model).font(16))
        .fillWidth(Align::Center);
}

View equalizerToggle(MusicStudioViewModel& model) {
    // A closure rather than a finished string, so that the preset's name in the brackets follows a
    // change of preset.
    const auto title = [&] {
        return ravoFormat("10-Band EQ ({})", "10-Bant EQ ({})", rowOf(model.config().eqConfig.preset).localizedName());
    };
    return toggle(title, equalizerSwitch(model), ControlSize::Small).id("equalizer");
}

View smallButton(Live<QString> title, Action action, const ButtonStyle& style = RavoGlassButtonStyle()) {
    return button(label(std::move(title)), std::move(action), style).font(11, Weight::Medium).padding(9, 4).radius(6);
}

} // namespace

View menuBarMusicPopoverView(MusicStudioViewModel& model, Action onOpenStudio, Action onOpenMiniBar, Action onQuit) {
    // Shown only while there is a track, which is why it is passed a plain true where the
    // transport bar passes a live `hasTrack`.
    const auto scrubber = [&] { return liveSeekScrubberView(model.clockState, true, true, seekAction(model)); };
    // Takes over the three actions by move, so the parameters must not be used again below this
    // point.
    const View buttons = row({},
        smallButton(text("Open Studio", "Stüdyoyu Aç"), std::move(onOpenStudio), RavoTintedButtonStyle(accent))
            .id("openStudio"),
        smallButton(text("Mini Bar", "Mini Bar"), std::move(onOpenMiniBar)).id("openMiniBar"), spacer(),
        smallButton(text("Quit", "Çıkış"), std::move(onQuit)).id("quit"));
    const auto hint =
        text("Middle-click icon: Play/Pause · Right-click: Menu", "Orta tık: Oynat/Duraklat · Sağ tık: Menü");
    return column({.spacing = 12}, header(model), nowPlayingCard(model), when(hasTrack(model), scrubber),
        transport(model), volumeBar(model, true, true), equalizerToggle(model), divider(borderSubtle), buttons,
        label(hint).font(10).color(textSecondary))
        .padding(14)
        .width(320);
}

} // namespace ravo
