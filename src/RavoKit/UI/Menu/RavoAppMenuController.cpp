/*
 * Serves an app's menu in two ways: as a Menu to display, built anew on request, and as an
 * application-wide event filter that runs shortcuts. Both walk the same elements and judge items
 * by isAvailable, so a greyed item does not answer to its key. While the app runs,
 * installedController leads the free mainMenu function to the controller that run keeps on its
 * stack.
 */
#include "RavoKit/UI/Menu/RavoAppMenuController.h"

#include "Platform/Base/MainThread.h"
#include "RavoKit/UI/Menu/StandardMenus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ravo {
namespace {

using Kind = RavoMenuElement::Kind;

const RavoAppMenuController* installedController = nullptr;

bool isAvailable(const RavoMenuElement& element) {
    // An item that steps aside for text editing leaves its key to the focused input, unless
    // another item matches it.
    return !element.isHidden() && !(element.skipWhenEditingText && isTextInputFocused()) && element.isEnabled();
}

void appendElements(const std::vector<RavoMenuElement>& elements, Menu& menu) {
    for (const RavoMenuElement& element : elements) {
        if (element.isHidden())
            continue;
        menu.push_back({.title = element.title(),
            .action = element.action,
            .isEnabled = isAvailable(element),
            .shortcut = element.shortcut,
            .isSeparator = element.kind == Kind::divider});
        if (element.kind == Kind::submenu) {
            appendElements(element.items(), menu.back().submenu);
            // Replaces the submenu's own enabled state: it can be opened if at least one row is
            // left after the hidden ones are dropped.
            menu.back().isEnabled = !menu.back().submenu.empty();
        }
    }
}

// The first available match in menu order wins. An unavailable one does not end the search, so two
// items may share a key if only one applies at a time.
Action actionFor(const QKeySequence& keys, const std::vector<RavoMenuElement>& elements) {
    for (const RavoMenuElement& element : elements) {
        if (element.kind == Kind::submenu) {
            if (Action action = actionFor(keys, element.items()))
                return action;
        } else if (element.shortcut == keys && isAvailable(element)) {
            return element.action;
        }
    }
    return {};
}

} // namespace

RavoAppMenuController::RavoAppMenuController(const RavoAppMenu& app) : m_menus(mainMenusOf(app)) {
    qApp->installEventFilter(this);
}

Menu RavoAppMenuController::mainMenu() const {
    Menu menus;
    for (const RavoCustomMenu& menu : m_menus) {
        menus.push_back({.title = menu.title()});
        appendElements(menu.elements, menus.back().submenu);
    }
    // Relies on the Window menu being last, as windowsMenu does too.
    appendElements(openWindowItems(), menus.back().submenu);
    return menus;
}

// A disabled QShortcut cannot be asked anew at each key, so keys are matched here.
bool RavoAppMenuController::eventFilter(QObject* watched, QEvent* event) {
    // The key reaches the QWindow before the widgets inside it, so matching there handles a press
    // once and ahead of the focused widget. Open popups and modal windows keep their keys.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType() || QApplication::activePopupWidget()
        || QApplication::activeModalWidget())
        return false;
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    // An empty sequence would equal the empty shortcut of an item that has none, and run it.
    if (keys.isEmpty())
        return false;
    Action action;
    callGuarded([&] {
        for (auto menu = m_menus.begin(); !action && menu != m_menus.end(); ++menu)
            action = actionFor(keys, menu->elements);
        if (action)
            action();
    });
    return action != nullptr;
}

int RavoAppKitLauncher::run(RavoAppActivationDelegate& delegate, const RavoAppMenu& menu) {
    const RavoAppMenuController controller(menu);
    installedController = &controller;
    // Declared after the controller, so it runs first and the pointer is cleared before the
    // controller is destroyed.
    const auto uninstall = qScopeGuard([] { installedController = nullptr; });
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}

Menu RavoAppKitLauncher::mainMenu() {
    return installedController ? installedController->mainMenu() : Menu();
}

} // namespace ravo
