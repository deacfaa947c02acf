#pragma once

#include "Platform/Views/Menu.h"
#include "RavoKit/Design/RavoAppActivationDelegate.h"
#include "RavoKit/UI/Menu/RavoMenuElement.h"

#include <QObject>

namespace ravo {

/// An app's main menu. While it lives, its shortcuts work in all of the app's windows. Main thread only.
class RavoAppMenuController : public QObject {
public:
    explicit RavoAppMenuController(const RavoAppMenu& app);

    // As they stand at this moment: ask again for each opening, as `menuButton` does.
    Menu mainMenu() const;
    Menu windowsMenu() const { return mainMenu().back().submenu; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const std::vector<RavoCustomMenu> m_menus;
};

namespace RavoAppKitLauncher {

/// Installs the menu, tells the delegate of the launch, and runs the existing application until it quits.
int run(RavoAppActivationDelegate& delegate, const RavoAppMenu& menu);
/// The running app's main menu, for the menu button of its windows.
Menu mainMenu();

} // namespace RavoAppKitLauncher
} // namespace ravo
