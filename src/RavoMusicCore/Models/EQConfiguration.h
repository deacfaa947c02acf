#pragma once

#include "RavoKit/Localization/RavoText.h"

#include <array>

// The equalizer's bands, presets and settings, as values. Any thread.

namespace ravo {

inline constexpr std::size_t eqBandCount = 10;
inline constexpr std::array<float, eqBandCount> bandFrequencies{32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
inline constexpr std::array<const char*, eqBandCount> bandLabels{
    "32", "64", "125", "250", "500", "1K", "2K", "4K", "8K", "16K"};

enum class EQPreset { flat, audiophileWarm, bassBoost, vocalClarity, studioMonitor, classical, electronic, custom };

struct EQPresetRow {
    EQPreset value;
    const char* rawValue;
    LocalizedText localizedName;
    std::array<float, eqBandCount> gainsDB;
};
std::span<const EQPresetRow> enumTable(EQPreset);

/// The equalizer's settings. Decoding takes the gains as they are stored, in any number and range.
struct EQConfiguration {
    static constexpr float maximumGainDB = 12;

    bool isEnabled = false;
    EQPreset preset = EQPreset::flat;
    std::vector<float> bandsDB = std::vector<float>(eqBandCount);
    float preampDB = 0;

    EQConfiguration() = default;
    /// Makes ten bands of those given, and clamps all gains.
    EQConfiguration(bool isEnabled, EQPreset preset, std::vector<float> bandsDB, float preampDB);

    static float clampedGain(float gainDB);

    /// The custom preset keeps the bands as they are.
    void apply(EQPreset chosen);
    /// Makes the preset custom. Does nothing for a band that does not exist.
    void setBand(int index, float gainDB);

    friend bool operator==(const EQConfiguration&, const EQConfiguration&) = default;

    static constexpr auto jsonFields() {
        using T = EQConfiguration;
        return std::tuple{jsonField("isEnabled", &T::isEnabled), jsonField("preset", &T::preset),
            jsonField("bandsDB", &T::bandsDB), jsonField("preampDB", &T::preampDB)};
    }
};

} // namespace ravo
