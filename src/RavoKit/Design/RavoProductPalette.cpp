#include "RavoKit/Design/RavoProductPalette.h"

#include "Platform/Views/Theme.h"
#include "Platform/Views/ToolkitLanguage.h"
#include "RavoKit/Localization/RavoLanguage.h"

#include <cmath>

namespace ravo {

std::span<const RavoProductPaletteRow> enumTable(RavoProductPalette) {
    using enum RavoProductPalette;
    using enum RavoBackgroundAtmosphere;
    // clang-format off
    static constexpr RavoProductPaletteRow rows[] = {
        {deepViolet,  "deepViolet",  rgb(169, 139, 255), {rgb(70, 42, 125), rgb(49, 31, 89), rgb(29, 19, 59)},
            sidebarBloom,    {0x0B061C, 0x160D33, 0x6E1FA0, 0x531D94, 0x933CC4}},
        {deepCrimson, "deepCrimson", rgb(255, 107, 157), {rgb(122, 34, 72), rgb(74, 22, 52), rgb(36, 13, 29)},
            sidebarBloom,    {0x14050D, 0x240A19, 0x961A52, 0x7A164B, 0xC4336E}},
        {deepAmber,   "deepAmber",   rgb(255, 169, 92),  {rgb(120, 60, 30), rgb(74, 37, 21), rgb(36, 19, 12)},
            horizonDrift,    {0x140A06, 0x24120B, 0x994216, 0x7D3212, 0xC76428}},
        {deepEmerald, "deepEmerald", rgb(71, 230, 193),  {rgb(21, 98, 86), rgb(16, 63, 61), rgb(11, 33, 36)},
            auroraCanopy,    {0x041213, 0x072021, 0x11856F, 0x0D6F6A, 0x1FA68B}},
        {deepCobalt,  "deepCobalt",  rgb(92, 196, 255),  {rgb(29, 78, 137), rgb(22, 51, 94), rgb(13, 28, 56)},
            cornerSanctuary, {0x040C1C, 0x0A1836, 0x1A5FC9, 0x154FA8, 0x3686E8}},
        {deepIndigo,  "deepIndigo",  rgb(124, 164, 255), {rgb(36, 52, 122), rgb(24, 35, 86), rgb(13, 20, 51)},
            stageSpotlight,  {0x06081E, 0x0E133B, 0x3442C2, 0x2C34A6, 0x596AE3}},
        {deepAbyss,   "deepAbyss",   rgb(102, 217, 239), {rgb(31, 74, 92), rgb(21, 52, 69), rgb(12, 31, 43)},
            horizonDrift,    {0x040E15, 0x091D2B, 0x166A87, 0x125475, 0x2E8FAD}},
        {deepCoral,   "deepCoral",   rgb(244, 114, 208), {rgb(110, 31, 99), rgb(71, 22, 69), rgb(36, 11, 38)},
            stageSpotlight,  {0x130614, 0x220B26, 0x941E7A, 0x7D1B6E, 0xC742A4}},
        {deepCyan,    "deepCyan",    rgb(56, 232, 255),  {rgb(13, 86, 104), rgb(11, 58, 74), rgb(7, 32, 43)},
            auroraCanopy,    {0x030F17, 0x071F2E, 0x0D7D99, 0x0B6882, 0x26A8C4}},
    };
    // clang-format on
    return rows;
}

QColor accentColor(RavoProductPalette palette) {
    return rowOf(palette).accentColor;
}

RavoGroundStops groundStops(RavoProductPalette palette) {
    return rowOf(palette).groundStops;
}

RavoBackgroundAtmosphere defaultAtmosphere(RavoProductPalette palette) {
    return rowOf(palette).defaultAtmosphere;
}

RavoAtmospherePalette atmospherePalette(RavoProductPalette palette) {
    return rowOf(palette).atmospherePalette;
}

std::array<std::array<double, 3>, 3> rgbStops(RavoProductPalette palette) {
    const auto unit = [](int component) { return std::round(component / 255.0 * 1000) / 1000; };
    const auto triple = [&](const QColor& color) {
        return std::array{unit(color.red()), unit(color.green()), unit(color.blue())};
    };
    const RavoGroundStops stops = groundStops(palette);
    return {triple(stops.topLeft), triple(stops.middle), triple(stops.bottomRight)};
}

void ravoInstallTheme(RavoProductPalette palette) {
    installTheme(accentColor(palette), groundStops(palette).bottomRight.lighter(125));
    setToolkitLanguage([] { return RavoLanguage::current().locale(); });
}

} // namespace ravo
