#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The floating strip, 404 by 50, which also drags its window. Main thread only.
View desktopMiniBarView(MusicStudioViewModel& model, Action onExpandStudio, Action onCloseMiniBar);

} // namespace ravo
