#pragma once

#include "Platform/Views/Live.h"

#include <QKeySequence>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class QMenu;
class QWidget;

// Menus and tooltips, whose texts are always shown as they stand. Main thread only.

namespace ravo {

struct MenuItem {
    static MenuItem separator() { return {.isSeparator = true}; }

    QString title = {};
    Action action = {};
    std::optional<bool> isChecked = {};
    bool isEnabled = true;
    QKeySequence shortcut = {};
    std::vector<MenuItem> submenu = {};
    bool isSeparator = false;
};

using Menu = std::vector<MenuItem>;
/// Asked for the items each time a menu opens.
using MenuSource = std::function<Menu()>;

void appendMenuItems(QMenu& menu, const Menu& items);

/// What opened a menu. Opened by a key or a screen reader, it opens on its first item, as menus of other programs on
/// the desktop do, so that a reader says the menu and that item at once and Down goes on to the next; under the
/// pointer, no item is chosen before the pointer moves.
enum class MenuOpener { key, pointer };

/// Opens a menu at a point of the screen and returns at once. The menu goes when its owner does.
void showMenu(const Menu& items, QWidget& owner, QPoint screenPosition, MenuOpener opener, int minimumWidth = 0);

/// The text in the form in which a Qt tooltip shows it without reading markup.
QString plainTooltip(const QString& text);

} // namespace ravo
