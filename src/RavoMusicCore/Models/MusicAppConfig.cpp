/*
 * Supplies the tables for the repeat modes and visualizer styles, the default music folder, and
 * the reading of the settings from JSON. Reading fills a config through its field list first, and
 * only then brings the values that have a range into it.
 */
#include "RavoMusicCore/Models/MusicAppConfig.h"

#include "Platform/Base/UserFolders.h"

namespace ravo {

std::span<const RepeatModeRow> enumTable(RepeatMode) {
    using enum RepeatMode;
    // The first two modes share a symbol, so a view must tell them apart by something else.
    static constexpr RepeatModeRow modes[] = {{off, "off", "repeat"}, {all, "all", "repeat"}, {one, "one", "repeat.1"}};
    return modes;
}

std::span<const SpectrumVisualizerStyleRow> enumTable(SpectrumVisualizerStyle) {
    using enum SpectrumVisualizerStyle;
    static constexpr SpectrumVisualizerStyleRow styles[] = {
        {neonBars, "neonBars", text("Neon Equalizer", "Neon Ekolayzer"), "chart.bar.fill"},
        {mirroredWave, "mirroredWave", text("Mirrored Pulse", "Aynalı Dalga"), "waveform"},
        {retroLED, "retroLED", text("Retro LED VU", "Retro LED VU"), "square.grid.3x3.fill"},
        {auroraCurve, "auroraCurve", text("Aurora Wave", "Aurora Eğrisi"), "waveform.path.ecg"},
        {dotMatrix, "dotMatrix", text("Dot Matrix", "Nokta Matris"), "circle.grid.3x3.fill"},
        {bassHorizon, "bassHorizon", text("Bass Horizon", "Bas Ufku"), "water.waves"},
    };
    return styles;
}

FilePath MusicAppConfig::defaultMusicFolderPath() {
    return homeDirectory() / "Music";
}

MusicAppConfig MusicAppConfig::readJson(JsonValue value) {
    auto config = readJsonFields<MusicAppConfig>(value);
    // A stored 1.7 becomes 1 and -0.2 becomes 0. The gains in eqConfig are not clamped here.
    config.volume = clampedVolume(config.volume);
    config.experienceMode = clamped(config.experienceMode, twoTier);
    return config;
}

} // namespace ravo
