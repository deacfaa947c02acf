#pragma once

#include "Platform/Views/Element.h"

namespace ravo {

/// The controls inside an element that Tab reaches, in reading order: Qt's own order is that of creation, which
/// conditional content upsets. A container that was handed the focus by a vanished control is among them, so that Tab
/// goes on from there, and a group that is one stop for Tab gives only the control in it that has the focus, or else
/// itself where it holds the focus, or else its first. Main thread only.
std::vector<Element*> tabStopsIn(const Element& scope);
/// Whether the element has the focus, or its proxy has.
bool holdsFocus(const Element* element);

/// Moves the focus from the control in the group that has it to another, as the key does in a list elsewhere on the
/// desktop: Up and Down to the one before and after, Home and End to the first and last. Returns whether it was such
/// a key.
bool moveFocusWithin(Element& group, int key);

} // namespace ravo
