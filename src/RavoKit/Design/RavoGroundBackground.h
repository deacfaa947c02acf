#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Design/RavoProductPalette.h"

namespace ravo {

/// The still background: the palette's gradient under a glow in the top corner. Main thread only.
View RavoGroundBackground(RavoProductPalette palette);

} // namespace ravo
