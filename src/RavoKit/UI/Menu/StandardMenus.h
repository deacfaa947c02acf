#pragma once

#include "RavoKit/UI/Menu/RavoMenuElement.h"

namespace ravo {

/// The app's own menus among those that every app has, from left to right. Main thread only.
std::vector<RavoCustomMenu> mainMenusOf(const RavoAppMenu& app);

/// An item for each open window, which brings it to the front.
std::vector<RavoMenuElement> openWindowItems();

bool isTextInputFocused();

} // namespace ravo
