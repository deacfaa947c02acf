#pragma once

// What an app's main menu is made of. Titles and states are asked for whenever they are needed. Main thread only.

#include "Platform/Views/Live.h"
#include "RavoKit/Localization/RavoText.h"

#include <QKeySequence>

namespace ravo {

struct RavoMenuElement {
    enum class Kind { item, divider, submenu };
    using Source = std::function<std::vector<RavoMenuElement>()>;

    static RavoMenuElement divider(Live<bool> isHidden = false) {
        return {.isHidden = std::move(isHidden), .kind = Kind::divider};
    }

    /// Its items are asked for each time it opens.
    static RavoMenuElement submenu(Live<QString> title, Source items) {
        return {.title = std::move(title), .kind = Kind::submenu, .items = std::move(items)};
    }

    /// Stores the choice, then reports it.
    static RavoMenuElement languageSubmenu(Live<RavoLanguage> current, std::function<void(RavoLanguage)> onSelect);

    Live<QString> title = {};
    Action action = {};
    QKeySequence shortcut = {};
    Live<bool> isEnabled = true;
    Live<bool> isHidden = false;
    bool skipWhenEditingText = false;
    Kind kind = Kind::item;
    Source items = {};
};

struct RavoCustomMenu {
    Live<QString> title;
    std::vector<RavoMenuElement> elements;
};

/// What the Edit menu does while no text input has the focus. Duplicate is there only if given, and always applies.
struct RavoEditMenuOverrides {
    Action undo = {};
    Live<bool> canUndo = true;
    Action redo = {};
    Live<bool> canRedo = true;
    Action cut = {};
    Action copy = {};
    Action paste = {};
    Action duplicate = {};
    Action selectAll = {};
};

/// All that an app says about its main menu.
struct RavoAppMenu {
    QString appName;
    Live<RavoLanguage> language = [] { return RavoLanguage::current(); };
    std::optional<Live<QString>> settingsTitle = {};
    Action onOpenSettings = {};
    std::vector<RavoMenuElement> fileMenuItems = {};
    RavoEditMenuOverrides editOverrides = {};
    std::vector<RavoCustomMenu> customMenus = {};
    QKeySequence closeWindowShortcut = Qt::CTRL | Qt::Key_W;
};

} // namespace ravo
