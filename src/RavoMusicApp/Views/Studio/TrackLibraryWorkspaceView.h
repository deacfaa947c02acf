#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The page of every destination that is a list of tracks. Main thread only.
View trackLibraryWorkspaceView(MusicStudioViewModel& model);

} // namespace ravo
