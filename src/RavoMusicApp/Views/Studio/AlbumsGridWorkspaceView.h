#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The albums as cards, or the one that is open. Main thread only.
View albumsGridWorkspaceView(MusicStudioViewModel& model);

} // namespace ravo
