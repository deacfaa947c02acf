#pragma once

// One palette for each family of the suite's apps. Any thread, except where noted.

#include "Platform/Views/Color.h"
#include "RavoKit/Design/RavoBackgroundAtmosphere.h"

#include <array>

namespace ravo {

enum class RavoProductPalette {
    deepViolet,
    deepCrimson,
    deepAmber,
    deepEmerald,
    deepCobalt,
    deepIndigo,
    deepAbyss,
    deepCoral,
    deepCyan
};

struct RavoGroundStops {
    QColor topLeft;
    QColor middle;
    QColor bottomRight;
};

/// The colours of the animated background, as 0xRRGGBB.
struct RavoAtmospherePalette {
    QColor abyss() const { return hexColor(abyssHex); }
    QColor shadow() const { return hexColor(shadowHex); }
    QColor primaryBloom() const { return hexColor(primaryBloomHex); }
    QColor secondaryBloom() const { return hexColor(secondaryBloomHex); }
    QColor ambientLift() const { return hexColor(ambientLiftHex); }
    bool operator==(const RavoAtmospherePalette&) const = default;

    quint32 abyssHex;
    quint32 shadowHex;
    quint32 primaryBloomHex;
    quint32 secondaryBloomHex;
    quint32 ambientLiftHex;
};

struct RavoProductPaletteRow {
    RavoProductPalette value;
    const char* rawValue;
    QColor accentColor;
    RavoGroundStops groundStops;
    RavoBackgroundAtmosphere defaultAtmosphere;
    RavoAtmospherePalette atmospherePalette;
};

std::span<const RavoProductPaletteRow> enumTable(RavoProductPalette);

QColor accentColor(RavoProductPalette palette);
RavoGroundStops groundStops(RavoProductPalette palette);
RavoBackgroundAtmosphere defaultAtmosphere(RavoProductPalette palette);
RavoAtmospherePalette atmospherePalette(RavoProductPalette palette);

/// The ground stops as red, green and blue from 0 to 1, to three decimals.
std::array<std::array<double, 3>, 3> rgbStops(RavoProductPalette palette);

/// Gives the running application the look of a palette, and its dialogs the interface language. Call it on the main
/// thread, before the first view is made.
void ravoInstallTheme(RavoProductPalette palette);

} // namespace ravo
