#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// The page with the watched folders, the preferences, the version and the log. Main thread only.
View musicSettingsView(MusicStudioViewModel& model);

} // namespace ravo
