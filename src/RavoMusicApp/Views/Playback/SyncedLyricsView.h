#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The page that follows the current track's lyrics, and opens their editor. Main thread only.
View syncedLyricsView(MusicStudioViewModel& model);

} // namespace ravo
