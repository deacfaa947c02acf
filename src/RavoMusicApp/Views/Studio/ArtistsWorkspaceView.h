#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The artists beside the tracks of the chosen one. Main thread only.
View artistsWorkspaceView(MusicStudioViewModel& model);

} // namespace ravo
