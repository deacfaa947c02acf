#include "Platform/Views/Menu.h"

#include "Platform/Base/MainThread.h"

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

void showMenu(const Menu& items, QWidget& owner, QPoint screenPosition, int minimumWidth) {
    if (items.empty())
        return;
    auto* menu = new QMenu(&owner);
    menu->ensurePolished();
    menu->setMinimumWidth(minimumWidth);
    appendMenuItems(*menu, items);
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(screenPosition);
}

QString plainTooltip(const QString& text) {
    constexpr int longestUnwrapped = 80;
    if (text.isEmpty())
        return {};
    const QString spacing = text.size() > longestUnwrapped ? "pre-wrap" : "pre";
    return "<p style='white-space:" + spacing + "'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace ravo
