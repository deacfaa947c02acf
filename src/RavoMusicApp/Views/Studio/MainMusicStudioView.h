#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// All that the studio window shows; `mainMenu` fills the header's menu. Main thread only.
View mainMusicStudioView(MusicStudioViewModel& model, MenuSource mainMenu);

} // namespace ravo
