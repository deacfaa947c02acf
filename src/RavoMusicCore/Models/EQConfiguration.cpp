/*
 * Supplies the gains behind the equalizer presets and the ways to change a configuration. The
 * constructor and setBand pass gains through clampedGain, while apply copies a table row as it
 * stands. Decoded settings do not go through the four-argument constructor, so their band list can
 * have another length until setBand changes a band or apply takes a preset other than custom.
 */
#include "RavoMusicCore/Models/EQConfiguration.h"

namespace ravo {
namespace {

using enum EQPreset;

constexpr EQPresetRow presets[] = {
    {flat, "flat", text("Flat", "Düz (Flat)"), {}},
    {audiophileWarm, "audiophileWarm", text("Audiophile Warm", "Odyofil Sıcak"),
        {2.5, 2.0, 1.5, 0.8, 0.0, -0.5, 0.5, 1.2, 1.5, 1.0}},
    {bassBoost, "bassBoost", text("Bass Boost", "Bas Güçlendirici"),
        {6.0, 5.2, 3.8, 1.8, 0.0, 0.0, 0.5, 1.0, 1.2, 0.8}},
    {vocalClarity, "vocalClarity", text("Vocal Clarity", "Vokal Netliği"),
        {-1.5, -1.0, 0.0, 1.0, 2.5, 3.5, 3.8, 2.5, 1.0, 0.0}},
    {studioMonitor, "studioMonitor", text("Studio Monitor", "Stüdyo Monitör"),
        {0.5, 0.2, 0.0, -0.4, 0.0, 0.2, 0.6, 0.8, 0.6, 0.4}},
    {classical, "classical", text("Classical", "Klasik"), {1.5, 1.0, 0.0, 0.0, -0.5, 0.0, 1.2, 2.0, 2.5, 2.0}},
    {electronic, "electronic", text("Electronic", "Elektronik"), {5.0, 4.2, 2.0, -0.5, -1.0, 0.5, 2.0, 3.2, 4.0, 3.5}},
    {custom, "custom", text("Custom", "Özel"), {}},
};

// Bands beyond the tenth are dropped and missing ones become 0 dB: {3, 20} gives 3, 12 and eight
// zeros.
std::vector<float> normalizedBands(std::vector<float> bands) {
    bands.resize(eqBandCount);
    std::ranges::transform(bands, bands.begin(), EQConfiguration::clampedGain);
    return bands;
}

} // namespace

std::span<const EQPresetRow> enumTable(EQPreset) {
    return presets;
}

EQConfiguration::EQConfiguration(bool isEnabled, EQPreset preset, std::vector<float> bandsDB, float preampDB)
    : isEnabled(isEnabled),
      preset(preset),
      bandsDB(normalizedBands(std::move(bandsDB))),
      preampDB(clampedGain(preampDB)) {}

// Not-a-number fails the comparison and so becomes -12, while 15 gives 12.
float EQConfiguration::clampedGain(float gainDB) {
    return gainDB >= -maximumGainDB ? std::min(gainDB, maximumGainDB) : -maximumGainDB;
}

void EQConfiguration::apply(EQPreset chosen) {
    preset = chosen;
    if (chosen != custom)
        bandsDB.assign(rowOf(chosen).gainsDB.begin(), rowOf(chosen).gainsDB.end());
}

void EQConfiguration::setBand(int index, float gainDB) {
    if (index < 0 || index >= int{eqBandCount})
        return;
    // The index was checked against ten, not against the vector, which may be shorter after
    // decoding.
    if (bandsDB.size() != eqBandCount)
        bandsDB = normalizedBands(bandsDB);
    bandsDB[index] = clampedGain(gainDB);
    preset = custom;
}

} // namespace ravo
