#include "Platform/Views/FocusOrder.h"

#include <map>

namespace ravo {
namespace {

bool takesTab(const Element* element) {
    return element->isEnabled() && element->focusPolicy() & Qt::TabFocus;
}

void gather(const Element& scope, bool keepsGroups, std::vector<Element*>& found) {
    for (Element* child : scope.items()) {
        if (keepsGroups && child->attributes().isOneTabStop) {
            std::vector<Element*> inside;
            gather(*child, false, inside);
            // The group itself holds the focus once the item that had it went, as a log's entry does as it rotates.
            const auto held = std::ranges::find_if(inside, holdsFocus);
            if (held != inside.end())
                found.push_back(*held);
            else if (holdsFocus(child))
                found.push_back(child);
            else if (!inside.empty())
                found.push_back(inside.front());
            continue;
        }
        if (takesTab(child) || holdsFocus(child))
            found.push_back(child);
        gather(*child, keepsGroups, found);
    }
}

} // namespace

bool holdsFocus(const Element* element) {
    const QWidget* focus = element->window()->focusWidget();
    return focus && (element == focus || element->focusProxy() == focus);
}

std::vector<Element*> tabStopsIn(const Element& scope) {
    std::vector<Element*> found;
    gather(scope, true, found);
    return found;
}

bool moveFocusWithin(Element& group, int key) {
    static const std::map<int, int> moves{
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_Home, INT_MIN}, {Qt::Key_End, INT_MAX}};
    const auto move = moves.find(key);
    if (move == moves.end())
        return false;
    std::vector<Element*> controls;
    gather(group, false, controls);
    if (controls.empty())
        return false;
    const auto current = std::ranges::find_if(controls, holdsFocus);
    // Where the group itself holds the focus, since the item that had it went, the keys start from its first item.
    if (current == controls.end() && !holdsFocus(&group))
        return false;
    const std::int64_t from = current == controls.end() ? (move->second > 0 ? -1 : 0) : current - controls.begin();
    const auto index = std::clamp<std::int64_t>(from + move->second, 0, std::ssize(controls) - 1);
    Element* next = controls[static_cast<std::size_t>(index)];
    next->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace ravo
