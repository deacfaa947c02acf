/*
 * Defines the player's settings with their defaults, and the rows that describe repeat modes and
 * visualizer styles. jsonFields ties the members to their keys, and readJson relies on that list
 * before it clamps. A new setting therefore needs both a member with a default and an entry in the
 * list.
 */
#pragma once

#include "RavoKit/Utilities/RavoExperienceMode.h"
#include "RavoMusicCore/Models/EQConfiguration.h"

// The settings of config.json, as values. Any thread.

namespace ravo {

enum class RepeatMode { off, all, one };

struct RepeatModeRow {
    RepeatMode value;
    const char* rawValue;
    const char* symbolName;
};
// The argument's value is ignored: its type alone picks the overload, so each enum can have a
// table under the same function name.
std::span<const RepeatModeRow> enumTable(RepeatMode);

enum class SpectrumVisualizerStyle { neonBars, mirroredWave, retroLED, auroraCurve, dotMatrix, bassHorizon };

struct SpectrumVisualizerStyleRow {
    SpectrumVisualizerStyle value;
    const char* rawValue;
    LocalizedText localizedName;
    const char* symbolName;
};
std::span<const SpectrumVisualizerStyleRow> enumTable(SpectrumVisualizerStyle);

/// What config.json holds. Every key may be missing.
struct MusicAppConfig {
    std::vector<FilePath> watchedFolders{defaultMusicFolderPath()};
    bool gaplessEnabled = true;
    EQConfiguration eqConfig;
    // readJson keeps this within 0…1, but a direct assignment is not checked and should go through
    // clampedVolume first.
    float volume = 0.85F;
    bool shuffleEnabled = false;
    RepeatMode repeatMode = RepeatMode::off;
    bool startInMenuBarOnly = false;
    bool hideDockIcon = false;
    std::optional<QString> preferredOutputDeviceUID;
    SpectrumVisualizerStyle visualizerStyle = SpectrumVisualizerStyle::neonBars;
    bool showMiniBarOnMinimize = true;
    RavoExperienceMode experienceMode = RavoExperienceMode::easy;

    static FilePath defaultMusicFolderPath();
    /// To 0…1; not-a-number gives 0.
    static float clampedVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0F) : 0; }

    /// Clamps the volume and the experience mode.
    static MusicAppConfig readJson(JsonValue value);

    // Floats are compared exactly, so even a rounding difference in the volume or a gain makes two
    // configs unequal.
    friend bool operator==(const MusicAppConfig&, const MusicAppConfig&) = default;

    static constexpr auto jsonFields() {
        using T = MusicAppConfig;
        // The preferred device is the one plain field: its optional type can already express that
        // there is none, while the others rely on the defaults given above.
        return std::tuple{jsonDefaulted("watchedFolders", &T::watchedFolders),
            jsonDefaulted("gaplessEnabled", &T::gaplessEnabled), jsonDefaulted("eqConfig", &T::eqConfig),
            jsonDefaulted("volume", &T::volume), jsonDefaulted("shuffleEnabled", &T::shuffleEnabled),
            jsonDefaulted("repeatMode", &T::repeatMode), jsonDefaulted("startInMenuBarOnly", &T::startInMenuBarOnly),
            jsonDefaulted("hideDockIcon", &T::hideDockIcon),
            jsonField("preferredOutputDeviceUID", &T::preferredOutputDeviceUID),
            jsonDefaulted("visualizerStyle", &T::visualizerStyle),
            jsonDefaulted("showMiniBarOnMinimize", &T::showMiniBarOnMinimize),
            jsonDefaulted("experienceMode", &T::experienceMode)};
    }
};

} // namespace ravo
