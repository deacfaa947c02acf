#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The bar at the foot of the studio: what is playing, transport, spectrum and volume. Main thread only.
View glassTransportBarView(MusicStudioViewModel& model);

} // namespace ravo
