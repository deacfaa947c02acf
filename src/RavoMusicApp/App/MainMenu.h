#pragma once

#include "Platform/Views/Menu.h"

namespace ravo {

class RavoMusicAppDelegate;

/// The player's four menus, with the titles of this moment.
Menu buildMainMenu(RavoMusicAppDelegate& app);

} // namespace ravo
