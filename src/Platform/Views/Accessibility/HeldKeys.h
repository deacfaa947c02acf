#pragma once

class QWidget;

namespace ravo {

/// While a screen reader listens, Qt's bridge holds each key that comes from the window system until the reader
/// answers, and frees its copy only as it hands the key on to a window that still exists: a key that it still held as
/// the program ended was never freed. Has the bridge hand back every key that it holds, and drops them, so that none
/// reaches a view. For the end of the program, after the last turn of its event loop, which is when
/// `installAccessibility` has it run. Main thread only.
void dropKeysHeldForAReader();

/// Deletes a window that has closed, once the bridge has handed back the keys that it may hold for it: a window deleted
/// under the release of the key that closed it, as a menu or a popover closed by Escape is, leaked the bridge's copy of
/// that key each time. Safe to call again for the same window. Main thread only.
void deleteOnceKeysAreHandedBack(QWidget& window);

} // namespace ravo
