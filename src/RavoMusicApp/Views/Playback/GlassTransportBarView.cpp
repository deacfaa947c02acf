/*
 * Lays out a bar of four clusters under a thin divider: artwork and titles, transport with the
 * seek scrubber, spectrum, and volume. Nothing here keeps playback state: closures read the view
 * model when a view asks for a value, and clicks call back into the same model. Shared pieces such
 * as the play button and the volume bar come ready wired from PlaybackParts and get their sizes,
 * colours and tooltips here. The closures hold the model by reference, so it has to outlive the
 * view that is returned.
 */
#include "RavoMusicApp/Views/Playback/GlassTransportBarView.h"

#include "RavoMusicApp/Views/Components/LiveFFTSpectrumView.h"
#include "RavoMusicApp/Views/Playback/PlaybackParts.h"
#include "RavoMusicApp/Views/Playback/SignalPathCard.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// Checked to a screen reader when the track is a favourite, as the list's heart cell is, and heard as it turns.
View favoriteHeart(MusicStudioViewModel& model) {
    // Follows the current track's pointer without a null check, as the click does, so this heart
    // may only be built where a track is known to exist: the `track` branch below.
    const Live<bool> isFavorite = [&] { return model.currentTrack()->isFavorite; };
    return checkable(
        iconButton(either(isFavorite, "heart.fill", "heart"), [&] { model.toggleFavorite(model.currentTrack()->id); }),
        isFavorite, QAccessible::CheckBox)
        .font(11)
        .color(either(isFavorite, danger, textMuted))
        .accessibleName(text("Favorite", "Favori"))
        .id("favoriteCurrent");
}

View nowPlayingCluster(MusicStudioViewModel& model) {
    // Built only while there is a track, since the title, artist, badge and heart all dereference
    // it. The closure reaches nothing but `model`, so it stays valid after this function returns.
    const auto track = [&] {
        return column({.spacing = 2},
            row({.spacing = 6}, currentTitle(model).font(13, Weight::Semibold).color(textPrimary),
                favoriteHeart(model)),
            currentArtist(model).font(11.5), currentQualityBadge(model));
    };
    const auto idle = [] {
        return column({.spacing = 3},
            label(text("Not Playing", "Oynatılmıyor")).font(13, Weight::Semibold).color(textSecondary),
            label(text("Select a track or generate demo", "Parça seçin veya demo üretin"))
                .font(11)
                .color(textMuted)
                .lines(1));
    };
    // The artwork stands outside the `when` because it copes with having no track; the text beside
    // it does not, and swaps to the idle wording.
    return row({.spacing = 10}, currentArtwork(model, 50, 9), when(hasTrack(model), track, idle));
}

View transportControlsRow(MusicStudioViewModel& model) {
    // A closure local to this function, so those below that use it capture with `[=]` and carry
    // their own copy; captured by reference, it would dangle once the row is returned.
    const auto repeatMode = [&] { return model.config().repeatMode; };
    const auto repeatTitle = [=] { return ravoFormat("Repeat: {}", "Tekrar: {}", rawValue(repeatMode())); };
    // On or off to a screen reader, as a checkable button of Qt's is; Repeat says its mode in its name too.
    return row({.spacing = 16},
        checkable(
            iconButton("shuffle", [&] { model.toggleShuffle(); }), [&] { return model.config().shuffleEnabled; },
            QAccessible::CheckBox)
            .font(13, Weight::Semibold)
            .color([&] { return model.config().shuffleEnabled ? accent : textSecondary; })
            .tooltip(text("Shuffle", "Karıştır")),
        previousButton(model).font(15, Weight::Semibold).tooltip(text("Previous (Ctrl+←)", "Önceki (Ctrl+←)")),
        playPauseButton(model, playPauseGlyph(model))
            .font(14, Weight::Bold)
            .color(black(0.9))
            .size(34, 34)
            .background(white(0.96), capsule)
            .tooltip(text("Play / Pause (Ctrl+Alt+P)", "Oynat / Duraklat (Ctrl+Alt+P)")),
        nextButton(model).font(15, Weight::Semibold).tooltip(text("Next (Ctrl+→)", "Sonraki (Ctrl+→)")),
        checkable(
            iconButton([=] { return rowOf(repeatMode()).symbolName; }, [&] { model.cycleRepeatMode(); }),
            [=] { return repeatMode() != RepeatMode::off; }, QAccessible::CheckBox)
            .font(13, Weight::Semibold)
            .color([=] { return repeatMode() == RepeatMode::off ? textSecondary : accent; })
            .tooltip(repeatTitle)
            .accessibleName(repeatTitle)
            .id("repeat"));
}

View styleMenu(MusicStudioViewModel& model) {
    const auto current = [&] { return rowOf(model.config().visualizerStyle); };
    const auto choose = [&](SpectrumVisualizerStyle style) { model.setVisualizerStyle(style); };
    const auto items = [=] { return spectrumStyleMenu(current().value, choose); };
    // Each language's text needs the style's name in that language, so both are filled in first
    // and handed over as a pair; a single shared argument would put one name into both.
    const auto help = [=] {
        const LocalizedText name = current().localizedName;
        return ravoText(formatText("Visualizer Style: {}", name.en), formatText("Gösterge Stili: {}", name.tr));
    };
    return menuButton(icon([=] { return current().symbolName; }), items)
        .font(11, Weight::Semibold)
        .color(accent)
        .size(24, 24)
        .background(surface1, 6)
        .border(borderSubtle, 0.7)
        .tooltip(help)
        .id("visualizerStyle");
}

View signalPathPill(MusicStudioViewModel& model) {
    // States without a colour of their own, idle and a lossy source, leave the dot at `textMuted`;
    // the signal path card's badge asks for `textSecondary` in the same case.
    const View content = row({.spacing = 5}, dot(6, [&] { return stateColor(model.signalPath().state, textMuted); }),
        label([&] { return model.signalPath().compactPillText(); }).lines(1));
    return button(content, [&] { model.setSelectedDestination(MusicSidebarDestination::dacAndEQ); })
        .font(Font::mono(10, Weight::Medium))
        .color(textSecondary)
        .padding(8, 3)
        .background(surface1, capsule)
        .border(borderSubtle, 0.7)
        .tooltip(text("Open DAC & Signal Path Studio", "DAC ve Sinyal Yolu Stüdyosunu Aç"))
        .id("signalPath");
}

View spectrumCluster(MusicStudioViewModel& model) {
    const View panel =
        layers(spectrum(model).size(158, 32)).padding(8, 4).background(black(0.28), 8).border(borderSubtle, 0.8);
    return column(
        {.spacing = 4, .align = Align::Trailing}, row({.spacing = 6}, panel, styleMenu(model)), signalPathPill(model));
}

View volumeCluster(MusicStudioViewModel& model) {
    // Either condition is enough: on the lyrics page the button is lit even for a track without
    // lyrics, and on another page it is lit while the model has active lyrics.
    const Live<bool> isLyricsLit = [&] {
        return model.selectedDestination().page == MusicSidebarDestination::lyrics || model.hasActiveLyrics();
    };
    const View buttons = row({.spacing = 10},
        iconButton("quote.bubble.fill", [&] { model.setSelectedDestination(MusicSidebarDestination::lyrics); })
            .color(either(isLyricsLit, accent, textSecondary))
            .tooltip(text("Synced Lyrics (.lrc)", "Senkron Şarkı Sözleri (.lrc)"))
            .id("showLyrics"),
        iconButton("rectangle.compress.vertical", [&] { model.onToggleMiniBarRequested(); })
            .color(textSecondary)
            .tooltip(text("Minimize to Desktop Mini Bar", "Masaüstü Mini Bar'a Küçült"))
            .id("minimizeToMiniBar"));
    return column({.spacing = 6, .align = Align::Trailing}, buttons.font(12.5), volumeBar(model, false, true));
}

} // namespace

View glassTransportBarView(MusicStudioViewModel& model) {
    const View transport = column({.spacing = 6, .align = Align::Center}, transportControlsRow(model),
        liveSeekScrubberView(model.clockState, hasTrack(model), false, seekAction(model)));
    // The outer clusters have fixed widths, 245 + 224 + 196 = 665, and with three gaps of 14 they
    // take 707 before padding; the transport gets what is left. Fixed widths also keep the
    // transport from shifting as the length of a title changes.
    return column({.spacing = 0}, divider(faded(borderStrong, 0.6)),
        row({.spacing = 14}, nowPlayingCluster(model).width(245, Align::Leading), transport.fillWidth(Align::Center),
            spectrumCluster(model).width(224, Align::Trailing), volumeCluster(model).width(196, Align::Trailing))
            .padding(18, 10)
            .background(linearGradient({black(0.36), rgb(10, 36, 38, 0.75)}, Toward::Bottom)))
        .id("transportBar");
}

} // namespace ravo
