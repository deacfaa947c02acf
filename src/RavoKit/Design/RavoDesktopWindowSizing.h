#pragma once

// A window's minimum size gives way to a small screen, but not below 880 × 520. Main thread only.

#include <QSize>

class QWidget;

namespace ravo {

namespace RavoDesktopWindowSizing {
QSize resolveMinimumSize(QSize preferredMinimum, QSize screenVisible);
}

/// Sets and returns the minimum for the window's screen. A smaller window grows to it, keeping its position.
QSize ravoApplyDesktopMinimumSize(QWidget& window, QSize preferredMinimum);

} // namespace ravo
