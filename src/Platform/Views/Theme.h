#pragma once

#include "Platform/Views/Color.h"

// The dark look that the kit's controls share with menus, tooltips and dialogs. Main thread only.

namespace ravo {

namespace Theme {
inline constexpr QColor text = white(0.96);
inline constexpr QColor dimText = white(0.5);
inline constexpr QColor control = white(0.10);
inline constexpr QColor track = white(0.16);
inline constexpr QColor outline = white(0.14);
inline constexpr QColor hoverWash = white(0.06);
inline constexpr double disabledOpacity = 0.45;

QColor accent();
/// The opaque ground of menus, sheets and popovers.
QColor panel();
} // namespace Theme

/// Gives the running application the kit's style, palette and font. Call it before the first view is made.
void installTheme(const QColor& accent, const QColor& panel);

} // namespace ravo
