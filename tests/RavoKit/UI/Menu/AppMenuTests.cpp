/*
 * Checks the app's menus as data, then through real keys and windows. The controller builds its
 * menu tree anew at each call of mainMenu, from the app's configuration and the current language.
 * The later tests send keys with xdotool from another process, so they wait with eventually for
 * the effect. The launcher test runs a whole application loop, from launch to quit.
 */
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/UI/Menu/RavoAppMenuController.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "support/core/TestFiles.h"
#include "support/views/ViewDriver.h"

#include <QTimer>

namespace ravo {
namespace {

using testing::ElementsAre;

// Lists one level only, with a dash for each separator; submenus need a call of their own.
QStringList titlesOf(const Menu& menu) {
    QStringList titles;
    for (const MenuItem& item : menu)
        titles << (item.isSeparator ? "-" : item.title);
    return titles;
}

TEST(AppMenu, HoldsOnlyWhatTheAppGaveAndFollowsTheChosenLanguage) {
    // The second callback does nothing, yet choosing a row below changes the language, so the
    // row's own action must set it.
    const auto languages = RavoMenuElement::languageSubmenu([] { return RavoLanguage::current(); }, [](auto) {});
    // No file items are given, so no File menu appears. Duplicate shows because it has an
    // override, and the hidden "Secret" item is left out of View.
    const RavoAppMenuController controller({.appName = "Studio",
        .editOverrides = {.duplicate = [] {}},
        .customMenus = {{"View", {{.title = "Secret", .isHidden = true}, languages}}}});
    const Menu menus = controller.mainMenu();
    EXPECT_THAT(titlesOf(menus), ElementsAre("Studio", "Edit", "View", "Window"));
    EXPECT_EQ(menus[0].submenu[0].title, "Send Feedback & Ideas…");
    EXPECT_THAT(titlesOf(menus[1].submenu),
        ElementsAre("Undo", "Redo", "-", "Cut", "Copy", "Paste", "Duplicate", "Select All"));
    ASSERT_THAT(titlesOf(menus[2].submenu), ElementsAre("Language"));

    const Menu& rows = menus[2].submenu[0].submenu;
    const QString turkish = RavoLanguage::fromCode(u"tr")->displayName();
    rows.at(titlesOf(rows).indexOf(turkish)).action();
    // The tree in menus keeps its old titles, and only a new call gives the translated ones.
    // "View" stays as it is, since the app supplied that title itself.
    const Menu translated = controller.mainMenu();
    EXPECT_THAT(titlesOf(translated), ElementsAre("Studio", "Düzen", "View", "Pencere"));
    // The filter keeps the ticked rows, so this also proves that no second language is ticked.
    EXPECT_THAT(titlesOf(translated[2].submenu[0].submenu).filter("✓"), ElementsAre("✓ " + turkish));
    rows[0].action();
    EXPECT_TRUE(RavoLanguage::isFollowingSystem());
}

TEST(AppMenu, KeysGoToTheAppUnlessTextIsBeingEdited) {
    int undone = 0;
    int played = 0;
    Observable<QString> typed;
    const RavoAppMenuController controller({.appName = "Studio",
        .fileMenuItems =
            {{.title = "Play", .action = [&] { ++played; }, .shortcut = {"P"}, .skipWhenEditingText = true}},
        .editOverrides = {.undo = [&] { ++undone; }}});
    const auto window = showView(textField(typed).id("field"));
    // Nothing is being edited yet, so P plays and Ctrl+Z reaches the app's undo override.
    runTool("xdotool", {"key", "p", "ctrl+z"});
    ASSERT_TRUE(eventually([&] { return undone == 1; }));

    // With the focus in the field the same keys belong to the text: P is typed and Ctrl+Z takes it
    // back. Both counters must still be 1 at the end.
    click(findView(*window, "field"));
    runTool("xdotool", {"key", "p"});
    ASSERT_TRUE(eventually([&] { return typed() == "p"; }));
    runTool("xdotool", {"key", "ctrl+z"});
    ASSERT_TRUE(eventually([&] { return typed().isEmpty(); }));
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(played, 1);
}

TEST(AppMenu, TheLauncherLogsTheLaunchAndOffersTheMenuUntilItsQuitIsChosen) {
    RavoAppActivationDelegate delegate;
    // The button is given the function rather than a finished menu, because the window is made
    // before the launcher runs and there is a menu to show.
    const auto window = showView(menuButton(label("Menu"), RavoAppKitLauncher::mainMenu).id("menu"));
    window->setWindowTitle("Main Window");
    // run blocks until the app quits, so these steps are queued first and start once its event
    // loop turns.
    QTimer::singleShot(0, [&] {
        click(findView(*window, "menu"));
        EXPECT_THAT(menuTitles(), ElementsAre("Studio", "Edit", "Window"));
        EXPECT_EQ(titlesOf(RavoAppKitLauncher::mainMenu().back().submenu).last(), "Main Window");
        // The open menu has to close first, so that Ctrl+Q goes to the application and not to the
        // popup.
        pressKey(Qt::Key_Escape);
        runTool("xdotool", {"key", "ctrl+q"});
    });
    EXPECT_EQ(RavoAppKitLauncher::run(delegate, {.appName = "Studio"}), 0);
    EXPECT_TRUE(RavoAppKitLauncher::mainMenu().empty());

    // Asks for the single newest entry at info level or above, so nothing at those levels may be
    // logged after the launch line, not even on quitting.
    const auto entries =
        RavoAppLogger::shared(RavoFeedbackService::resolvedCurrentAppName()).recentEntries(1, RavoLogLevel::info);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_THAT(entries[0].message.toStdString(), testing::HasSubstr(") launched (Linux "));
}

TEST(AppMenu, ReopeningRestoresAMinimisedWindowOrAsksForANewOne) {
    const RavoAppMenuController controller({.appName = "Studio"});
    const auto window = showView(box());
    runTool("xdotool", {"key", "ctrl+m"});
    // Waits for both signs, as the window system may report the minimising and the loss of focus
    // separately.
    ASSERT_TRUE(eventually([&] { return window->isMinimized() && !window->isActiveWindow(); }));

    int requests = 0;
    const Subscription subscription = ravoReopenStudioWindow().observe([&] { ++requests; });
    RavoAppActivationDelegate delegate;
    // With false the window is left minimised; with true it comes back and is active. The two
    // calls together make exactly one request for a new window.
    delegate.applicationShouldHandleReopen(false);
    EXPECT_TRUE(window->isMinimized());
    delegate.applicationShouldHandleReopen(true);
    EXPECT_TRUE(eventually([&] { return !window->isMinimized() && window->isActiveWindow(); }));
    EXPECT_EQ(requests, 1);
}

} // namespace
} // namespace ravo
