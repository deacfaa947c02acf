#pragma once

// Requests to an X11 window manager that Qt has no call for. Elsewhere they do nothing. Main thread only.

class QWidget;

namespace ravo {

// These two take effect on a window that is on screen, and last until it is hidden.
void setSkipsTaskbar(const QWidget& window, bool skips);
void showOnAllDesktops(const QWidget& window);

/// Minimises the windows of all other programs, or brings them back.
void setOtherProgramsHidden(bool areHidden);

} // namespace ravo
