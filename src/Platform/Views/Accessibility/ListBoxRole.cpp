#include "Platform/Views/Accessibility/ListBoxRole.h"

#include "Platform/Views/Accessibility/AccessibleElement.h"
#include "Platform/Views/Pressable.h"

#include <QDBusMessage>

#include <algorithm>

namespace ravo {
namespace {

/// The accessibility bus's number for a list box (ATSPI_ROLE_LIST_BOX).
constexpr uint listBoxRole = 98;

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

std::optional<QVariant> listBoxRoleAnswer(const QDBusMessage& message) {
    if (message.interface() != u"org.a11y.atspi.Accessible")
        return std::nullopt;
    if (message.member() == u"GetRole")
        return QVariant::fromValue(listBoxRole);
    if (message.member() == u"GetRoleName" || message.member() == u"GetLocalizedRoleName")
        return QVariant(QStringLiteral("list box"));
    return std::nullopt;
}

} // namespace ravo
