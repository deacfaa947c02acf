#pragma once

#include "Platform/Views/Pressable.h"
#include "Platform/Views/View.h"

// Buttons. Put padding and background on the button itself: with corners it lights up under the pointer, without
// them it dims a little. Main thread only.

namespace ravo {

/// Gives a button its look, through modifiers that may follow the button's state.
using ButtonStyle = std::function<void(const View& button, const Pressable& state)>;

void plainButtonStyle(const View& button, const Pressable& state);

View button(View content, Action action, const ButtonStyle& style = plainButtonStyle);
/// A symbol alone, with the object name of its first symbol. Give it a tooltip or an accessible name.
View iconButton(Live<QString> symbol, Action action, const ButtonStyle& style = plainButtonStyle);
/// Opens a menu below itself.
View menuButton(View content, MenuSource source, const ButtonStyle& style = plainButtonStyle);
/// A button that screen readers know to be on or off.
View checkableButton(
    View content, Live<bool> isChecked, Action action, QAccessible::Role role = QAccessible::RadioButton);
/// Makes a button one that screen readers know to be on or off, and hear turn on or off: a `CheckBox` for one that
/// switches something, as Qt's own checkable button is, or a `RadioButton` for one of a group of choices.
View checkable(View button, Live<bool> isChecked, QAccessible::Role role);
/// Keeps a button's look the same under the pointer: neither lit nor dimmed.
View withoutHover(View button);

} // namespace ravo
