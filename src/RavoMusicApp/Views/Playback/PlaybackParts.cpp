/*
 * Turns the view model's playback state and commands into live values and ready-made controls that
 * several views share. The getters are closures that read the model at the moment they are asked,
 * and the actions call straight into it, so a change made in one view shows in the others with no
 * code between them. All of them hold the model by reference and must not outlive it. Callers add
 * their own fonts, sizes and tooltips.
 */
#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

#include "RavoMusicApp/Views/Components/AudioQualityBadge.h"
#include "RavoMusicApp/Views/Components/LiveFFTSpectrumView.h"
#include "RavoMusicApp/Views/Components/TrackArtworkView.h"
#include "RavoMusicApp/Views/Components/VolumeProgressBarView.h"

namespace ravo {

Live<bool> hasTrack(const MusicStudioViewModel& model) {
    return [&] { return model.currentTrack() != nullptr; };
}

Live<bool> isPlaying(const MusicStudioViewModel& model) {
    return [&] { return model.playbackState() == PlaybackState::playing; };
}

SeekAction seekAction(MusicStudioViewModel& model) {
    return [&](double seconds) { model.seek(seconds); };
}

TwoWay<bool> equalizerSwitch(MusicStudioViewModel& model) {
    return {[&] { return model.config().eqConfig.isEnabled; }, [&](bool isOn) { model.setEQEnabled(isOn); }};
}

View currentArtwork(const MusicStudioViewModel& model, int size, double cornerRadius) {
    // Gives no key both when there is no track and when the track has no artwork, so unlike the
    // title, artist and badge this view can stand without a track.
    const auto key = [&] { return model.currentTrack() ? model.currentTrack()->artworkCacheKey : std::nullopt; };
    return trackArtworkView(key, size, cornerRadius);
}

View currentTitle(const MusicStudioViewModel& model) {
    return label([&] { return model.currentTrack()->title; }).lines(1).id("currentTitle");
}

View currentArtist(const MusicStudioViewModel& model) {
    return label([&] { return model.currentTrack()->displayArtist(); }).color(RavoGlassTokens::textSecondary).lines(1);
}

View currentQualityBadge(const MusicStudioViewModel& model) {
    return audioQualityBadge([&] { return AudioQualityBadge::of(*model.currentTrack()); });
}

View previousButton(MusicStudioViewModel& model) {
    return iconButton("backward.fill", [&] { model.playPrevious(); })
        .color(RavoGlassTokens::textPrimary)
        .accessibleName(text("Previous", "Önceki"))
        .id("previous");
}

View nextButton(MusicStudioViewModel& model) {
    return iconButton("forward.fill", [&] { model.playNext(true); })
        .color(RavoGlassTokens::textPrimary)
        .accessibleName(text("Next", "Sonraki"))
        .id("next");
}

// Takes its symbol from the caller, as the transport bar puts a bare glyph on a disc of its own
// and the tray popover uses a symbol that already has one.
View playPauseButton(MusicStudioViewModel& model, View face) {
    return button(std::move(face), [&] { model.togglePlayPause(); })
        .accessibleName(text("Play / Pause", "Oynat / Duraklat"))
        .id("playPause");
}

View playPauseGlyph(const MusicStudioViewModel& model) {
    // A triangle looks centred only when it sits a little to the right.
    return icon(either(isPlaying(model), "pause.fill", "play.fill"))
        .offset(either(isPlaying(model), QPointF(), QPointF(1, 0)));
}

View spectrum(MusicStudioViewModel& model) {
    return liveFFTSpectrumView(
        model.spectrumState, [&] { model.cycleVisualizerStyle(); },
        [&](SpectrumVisualizerStyle style) { model.setVisualizerStyle(style); });
}

View volumeBar(MusicStudioViewModel& model, bool compact, bool showPercentage) {
    // Volume travels by two paths: `setVolumeRealtime` for the values passed during a drag and
    // `setVolume` for the one that is settled on.
    return volumeProgressBarView({.volume = [&] { return model.config().volume; },
        .compact = compact,
        .showPercentage = showPercentage,
        .onDragVolume = [&](float volume) { model.setVolumeRealtime(volume); },
        .onCommitVolume = [&](float volume) { model.setVolume(volume); }});
}

} // namespace ravo
