#pragma once

namespace ravo {

/// Keeps a screen reader in a menu or popover while it shows: Qt tells no reader that the window under it activated as
/// the popup takes the keyboard or gives it back. And activates the window that has the keyboard where Qt left none
/// active, as after a dialog closed over a popup, so that a reader hears it. Main thread only.
void keepReadersInPopups();

} // namespace ravo
