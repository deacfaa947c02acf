#pragma once

// The three buttons of a frameless window. Main thread only.

#include "Platform/Views/Surface.h"

namespace ravo {

/// Close, minimise and zoom, in a row.
View RavoTrafficLights(Surface& window);

/// Fills the screen with the window, or gives it back its size.
void ravoZoomWindow(QWidget& window);

} // namespace ravo
