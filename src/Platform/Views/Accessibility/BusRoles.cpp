#include "Platform/Views/Accessibility/BusRoles.h"

#include "Platform/Views/Accessibility/AccessibleElement.h"
#include "Platform/Views/Pressable.h"
#include "Platform/Views/Scroller.h"

#include <QDBusMessage>

#include <algorithm>

namespace ravo {
namespace {

/// The accessibility bus's numbers for the roles (ATSPI_ROLE_LIST_BOX, ATSPI_ROLE_SCROLL_PANE).
constexpr uint listBoxRole = 98;
constexpr uint scrollPaneRole = 49;

/// Whether a control that Tab reaches, or a button, shows inside the view.
bool holdsAControlInside(const QWidget& view) {
    return std::ranges::any_of(view.children(), [](const QObject* child) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && !widget->isWindow() && !widget->isHidden()
            && ((widget->focusPolicy() & Qt::TabFocus) || dynamic_cast<const Pressable*>(widget)
                || holdsAControlInside(*widget));
    });
}

} // namespace

bool isListBox(QAccessibleInterface& object) {
    const auto* list = qobject_cast<const QWidget*>(object.object());
    if (object.role() != QAccessible::List || !list || !dynamic_cast<const AccessibleElement*>(&object)
        || object.tableInterface())
        return false;
    // Orca says the controls inside an item of a list box with the item, as a folder's Remove button beside it, and
    // then again as Tab comes to them.
    return std::ranges::none_of(list->children(), [](const QObject* child) {
        const auto* item = qobject_cast<const QWidget*>(child);
        return item && holdsAControlInside(*item);
    });
}

bool isScrollPane(QAccessibleInterface& object) {
    // A painted list and a lazy column scroll too, and are tables. Orca says no scroll pane's name, as it takes one for
    // a frame around what it holds: one with a name stays a panel.
    return object.role() == QAccessible::Grouping && dynamic_cast<const Scroller*>(object.object())
        && dynamic_cast<const AccessibleElement*>(&object) && !object.tableInterface()
        && object.text(QAccessible::Name).isEmpty();
}

std::optional<QVariant> busRoleAnswer(QAccessibleInterface& object, const QDBusMessage& message) {
    if (message.interface() != u"org.a11y.atspi.Accessible"
        || (message.member() != u"GetRole" && message.member() != u"GetRoleName"
            && message.member() != u"GetLocalizedRoleName"))
        return std::nullopt;
    std::pair<uint, QString> role;
    if (isListBox(object))
        role = {listBoxRole, QStringLiteral("list box")};
    else if (isScrollPane(object))
        role = {scrollPaneRole, QStringLiteral("scroll pane")};
    else
        return std::nullopt;
    return message.member() == u"GetRole" ? QVariant::fromValue(role.first) : QVariant(role.second);
}

} // namespace ravo
