#pragma once

#include "Platform/Views/Menu.h"

// The player's main menu. Main thread only.

namespace ravo {

class RavoMusicAppDelegate;

/// The player's four menus, with the titles of this moment.
Menu buildMainMenu(RavoMusicAppDelegate& app);

} // namespace ravo
