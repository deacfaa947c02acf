#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The page with the signal path, the equalizer and the output devices. Main thread only.
View dacAndEQStudioView(MusicStudioViewModel& model);

} // namespace ravo
