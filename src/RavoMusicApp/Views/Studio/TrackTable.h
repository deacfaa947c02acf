#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The displayed tracks under their column titles, to select, play and queue. Main thread only.
View trackTable(MusicStudioViewModel& model);

} // namespace ravo
