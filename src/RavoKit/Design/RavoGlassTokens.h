#pragma once

#include "Platform/Views/Color.h"

/// The colours of the suite's dark glass look. Any thread.
namespace ravo::RavoGlassTokens {

inline constexpr QColor surface1 = white(0.06);
inline constexpr QColor surface2 = white(0.10);
inline constexpr QColor surface3 = white(0.16);
inline constexpr QColor borderSubtle = white(0.14);
inline constexpr QColor borderStrong = white(0.28);
inline constexpr QColor textPrimary = white(0.96);
inline constexpr QColor textSecondary = white(0.72);
inline constexpr QColor textMuted = white(0.50);
inline constexpr QColor success = rgb(62, 230, 168);
inline constexpr QColor warning = rgb(255, 184, 77);
inline constexpr QColor danger = rgb(255, 100, 124);
inline constexpr QColor accentViolet = rgb(169, 139, 255);
inline constexpr QColor accentCyan = rgb(56, 232, 255);

} // namespace ravo::RavoGlassTokens
