#pragma once

namespace ravo {

/// Keeps a screen reader in a menu or popover while it shows: Qt tells no reader that the window under it activated as
/// the popup takes the keyboard or gives it back. Main thread only.
void keepReadersInPopups();

} // namespace ravo
