#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The page that finds copies of a track and moves all but the best to the Trash. Main thread only.
View duplicateFinderView(MusicStudioViewModel& model);

} // namespace ravo
