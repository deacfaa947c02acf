#pragma once

namespace ravo {

/// Whether decoration should rest: animations are switched off, power is being saved, or the screen is blanked. False
/// until the desktop has answered. Tracked; main thread only.
bool desktopPrefersStillness();

} // namespace ravo
