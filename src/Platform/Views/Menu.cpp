#include "Platform/Views/Menu.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Accessibility/AccessibleApplication.h"
#include "Platform/Views/Accessibility/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace ravo {
namespace {

QString literalTitle(QString title) {
    return title.replace(u'&', "&&").replace(u'\t', u' ');
}

} // namespace

void appendMenuItems(QMenu& menu, const Menu& items) {
    for (const MenuItem& item : items) {
        QAction* action = menu.addAction(literalTitle(item.title));
        action->setSeparator(item.isSeparator);
        action->setEnabled(item.isEnabled);
        action->setCheckable(item.isChecked.has_value());
        action->setChecked(item.isChecked.value_or(false));
        action->setShortcut(item.shortcut);
        action->setShortcutVisibleInContextMenu(true);
        // On a copy: the menu may be deleted while the action waits in a dialog.
        if (item.action)
            QObject::connect(action, &QAction::triggered, [run = item.action] { callGuarded(Action(run)); });
        if (!item.submenu.empty()) {
            auto* submenu = new QMenu(&menu);
            appendMenuItems(*submenu, item.submenu);
            action->setMenu(submenu);
        }
    }
}

void showMenu(const Menu& items, QWidget& owner, QPoint screenPosition, MenuOpener opener, int minimumWidth) {
    if (items.empty())
        return;
    // Held by the owner's window, as the owner itself may go with the key that the menu ran, and closed with the
    // owner, whose items it would run.
    auto* menu = new QMenu(owner.window());
    QObject::connect(&owner, &QObject::destroyed, menu, &QMenu::close);
    menu->ensurePolished();
    menu->setMinimumWidth(minimumWidth);
    appendMenuItems(*menu, items);
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { deleteOnceKeysAreHandedBack(*menu); });
    menu->popup(screenPosition);
    tellMenuOpened(*menu);
    // Qt chooses no item of a menu that it did not open from its own menu bar: opened by a key, a reader heard no item
    // before the first Down. The menu takes that Down itself, which chooses the first item as a user's does, where
    // choosing it outright would also open its submenu.
    if (opener == MenuOpener::key) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
}

QString plainTooltip(const QString& text) {
    constexpr int longestUnwrapped = 80;
    if (text.isEmpty())
        return {};
    const QString spacing = text.size() > longestUnwrapped ? "pre-wrap" : "pre";
    return "<p style='white-space:" + spacing + "'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace ravo
