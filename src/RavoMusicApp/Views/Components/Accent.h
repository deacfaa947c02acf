#pragma once

#include "RavoKit/Design/RavoProductPalette.h"

// The player's colours. Any thread.

namespace ravo {

inline constexpr RavoProductPalette playerPalette = RavoProductPalette::deepEmerald;
inline const QColor accent = accentColor(playerPalette);
inline constexpr QColor hiResGold = rgb(255, 209, 102);

} // namespace ravo
