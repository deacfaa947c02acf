#pragma once

class QWidget;

namespace ravo {

/// While a screen reader may listen, holds each key that comes from the window system until the readers answer whether
/// one takes it for itself, for as long as the desktop's other toolkit waits, and hands the rest on to the views in the
/// order they came. Main thread only, once, after the application is made.
void holdKeysForAReader();

/// Drops every key that is held for a reader, so that none reaches a view: for the end of the program, after the last
/// turn of its event loop, which is when `installAccessibility` has it run. Main thread only.
void dropKeysHeldForAReader();

/// Deletes a window that has closed, once the bridge has handed back the keys that it may hold for it: a window deleted
/// under the release of the key that closed it, as a menu or a popover closed by Escape is, leaked the bridge's copy of
/// that key each time. Safe to call again for the same window. Main thread only.
void deleteOnceKeysAreHandedBack(QWidget& window);

} // namespace ravo
