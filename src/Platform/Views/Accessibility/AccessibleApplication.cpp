#include "Platform/Views/Accessibility/AccessibleApplication.h"

#include "Platform/Views/Accessibility/BridgeEvent.h"

#include <QApplication>
#include <QWidget>

namespace ravo {
namespace {

/// Qt 6.4 leaves a popup, as a menu is, out of the application's children, while it gives the popup the application
/// as its parent: a reader that checks an object's place under its parent, as Orca does, takes a menu for an object
/// that has gone, and never says it.
QWidgetList shownPopups() {
    QWidgetList popups;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Popup && window->isVisible())
            popups << window;
    }
    return popups;
}

} // namespace

int AccessibleApplication::childCount() const {
    return QAccessibleApplication::childCount() + static_cast<int>(shownPopups().size());
}

QAccessibleInterface* AccessibleApplication::child(int index) const {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows)
        return QAccessibleApplication::child(index);
    const QWidgetList popups = shownPopups();
    return index - windows < popups.size() ? QAccessible::queryAccessibleInterface(popups[index - windows]) : nullptr;
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface* child) const {
    if (const int window = QAccessibleApplication::indexOfChild(child); window >= 0 || !child)
        return window;
    const auto popup = shownPopups().indexOf(qobject_cast<QWidget*>(child->object()));
    return popup < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(popup);
}

void tellMenuOpened(QWidget& menu) {
    // Qt's bridge tells a reader of the window that a popup opens over, but not of the popup itself, which takes no
    // window's place on the desktop: a reader heard nothing of a menu but the item that its keys chose.
    if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&menu))
        sendBridgeEvent(*shown, QStringLiteral("org.a11y.atspi.Event.Window"), QStringLiteral("Activate"));
}

} // namespace ravo
