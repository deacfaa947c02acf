#pragma once

// What Qt has no call for on X11. Elsewhere the requests do nothing. Main thread only.

class QWidget;

namespace ravo {

/// Whether windows can have see-through parts, such as rounded corners.
bool hasCompositor();

// These two take effect on a window that is on screen, and last until it is hidden.
void setSkipsTaskbar(const QWidget& window, bool skips);
void showOnAllDesktops(const QWidget& window);

/// Activating a window that is on another desktop would only mark it there as wanting attention.
void switchToDesktopOf(const QWidget& window);

/// Minimises the windows of all other programs, or brings them back.
void setOtherProgramsHidden(bool areHidden);

} // namespace ravo
