#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The equalizer's switch, presets, preamp and bands. Main thread only.
View equalizerStudioCard(MusicStudioViewModel& model);

} // namespace ravo
