/*
 * Wraps content in a `Pressable`, then runs a style function that puts modifiers on the view. Menu
 * and checkable buttons are built through `button` first and then change the `Pressable` inside
 * it.
 */
#include "Platform/Views/Button.h"

#include "Platform/Views/Containers.h"
#include "Platform/Views/Label.h"

namespace ravo {
namespace {

// The cast is unchecked, so the view's element must be the `Pressable` that `button` made.
Pressable& pressableOf(const View& button) {
    return static_cast<Pressable&>(button.element());
}

} // namespace

void plainButtonStyle(const View& button, const Pressable& state) {
    // A press wins over hover: 0.65 while held, whatever the corners.
    button.opacity([&state] {
        if (state.isPressed())
            return 0.65;
        return state.isHovered() && state.isEnabled() && state.attributes().box.radius == 0 ? 0.82 : 1.0;
    });
}

View button(View content, Action action, const ButtonStyle& style) {
    View view = containing(new Pressable(std::move(action)), {std::move(content)});
    style(view, pressableOf(view));
    return view;
}

View iconButton(Live<QString> symbol, Action action, const ButtonStyle& style) {
    return button(icon(symbol), std::move(action), style).id(symbol());
}

View menuButton(View content, MenuSource source, const ButtonStyle& style) {
    View view = button(std::move(content), {}, style);
    Pressable* self = &pressableOf(view);
    self->attributes().role = QAccessible::ButtonMenu;
    // Set only now, as the action needs the finished button to place the menu under it. `source`
    // runs at each opening, so the menu shows the state of that moment.
    self->setAction([self, source] {
        showMenu(source(), *self, self->mapToGlobal(QPoint(0, self->height() + 3)),
            self->isClicked() ? MenuOpener::pointer : MenuOpener::key, self->width());
    });
    return view;
}

View checkableButton(View content, Live<bool> isChecked, Action action, QAccessible::Role role) {
    return checkable(button(std::move(content), std::move(action)), std::move(isChecked), role);
}

View checkable(View button, Live<bool> isChecked, QAccessible::Role role) {
    pressableOf(button).setChecked(std::move(isChecked), role);
    return button;
}

View withoutHover(View button) {
    pressableOf(button).setReactsToHover(false);
    return button;
}

} // namespace ravo
