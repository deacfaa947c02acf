#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The page of the selected destination. A page that is left forgets its state. Main thread only.
View centerWorkspace(MusicStudioViewModel& model);

} // namespace ravo
