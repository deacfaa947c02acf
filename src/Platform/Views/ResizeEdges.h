#pragma once

#include "Platform/Views/View.h"

namespace ravo {

/// The invisible rim by which a frameless window is resized. Lay it over the whole window. Main thread only.
View resizeEdges();

} // namespace ravo
