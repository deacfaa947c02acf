#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The remote control that opens at the tray icon. `onQuit` is the app's own way out, the one its menus take.
/// Main thread only.
View menuBarMusicPopoverView(MusicStudioViewModel& model, Action onOpenStudio, Action onOpenMiniBar, Action onQuit);

} // namespace ravo
