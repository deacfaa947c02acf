#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The remote control that opens at the tray icon. Main thread only.
View menuBarMusicPopoverView(MusicStudioViewModel& model, Action onOpenStudio, Action onOpenMiniBar);

} // namespace ravo
