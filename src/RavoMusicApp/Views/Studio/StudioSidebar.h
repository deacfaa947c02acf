#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The rows that choose what the studio's centre shows. Main thread only.
View leftSidebar(MusicStudioViewModel& model, Action onNewPlaylist);

} // namespace ravo
