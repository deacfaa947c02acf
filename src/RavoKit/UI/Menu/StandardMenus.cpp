/*
 * Composes the main menu from an app's description: the application menu, File if the app has
 * items for it, Edit, the app's own menus, and Window. The elements are built once, so whatever
 * can change is a closure: titles from titled ask for the language, and actions look up the
 * windows or the focused input when they run. The list of open windows is made separately, on each
 * request.
 */
#include "RavoKit/UI/Menu/StandardMenus.h"

#include "Platform/Views/WindowManager.h"
#include "RavoKit/Cloud/Feedback/RavoFeedbackService.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace ravo {
namespace {

using Elements = std::vector<RavoMenuElement>;

Live<QString> titled(const RavoAppMenu& app, const QString& en, const QString& tr) {
    // Captures copies and not the app, so the title does not depend on the description staying
    // alive.
    return [language = app.language, en, tr] { return ravoText(en, tr, language()); };
}

/// Asks the window, as an open menu holds the application's focus.
QWidget* focusedTextInput() {
    const QWidget* window = QApplication::activeWindow();
    QWidget* focus = window ? window->focusWidget() : nullptr;
    // Both types have the slots that editItem calls by name: undo, redo, cut, copy, paste and
    // selectAll. A further type added here needs them as well.
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ? focus : nullptr;
}

QWidgetList openWindows() {
    QWidgetList windows = QApplication::topLevelWidgets();
    // Drops hidden windows as well as dialogs, popups and tooltips. Minimized windows count as
    // visible in Qt, so they stay and can be restored from the menu. Sorting gives a steady order,
    // which topLevelWidgets does not promise.
    windows.removeIf([](const QWidget* window) { return !window->isVisible() || window->windowType() != Qt::Window; });
    std::ranges::sort(windows, {}, &QWidget::windowTitle);
    return windows;
}

template <typename Method>
Action onEveryWindow(Method method) {
    return [method] { std::ranges::for_each(openWindows(), method); };
}

template <typename Method>
Action onActiveWindow(Method method) {
    return [method] {
        if (QWidget* window = QApplication::activeWindow())
            (window->*method)();
    };
}

Elements applicationItems(const RavoAppMenu& app) {
    const QString& name = app.appName;
    const auto sendFeedback = [name, language = app.language] {
        RavoFeedbackService::openInBrowser(name, RavoAppVersion::current(), RavoFeedbackKind::feature, language());
    };
    Elements items{
        {titled(app, "Send Feedback & Ideas…", "Geri Bildirim & Fikir Gönder…"), sendFeedback},
        RavoMenuElement::divider(),
        {titled(app, "Hide " + name, name + " Uygulamasını Gizle"), onEveryWindow(&QWidget::showMinimized), {"Ctrl+H"}},
        {titled(app, "Hide Others", "Diğerlerini Gizle"), [] { setOtherProgramsHidden(true); }, {"Ctrl+Alt+H"}},
        {titled(app, "Show All", "Tümünü Göster"), [] { setOtherProgramsHidden(false); }},
        RavoMenuElement::divider(),
        {titled(app, "Quit " + name, name + " Uygulamasından Çık"), [] { QCoreApplication::quit(); }, {"Ctrl+Q"}},
    };
    // Without the action there is no settings row, even if a title was given.
    if (app.onOpenSettings) {
        const RavoMenuElement settings{
            app.settingsTitle.value_or(titled(app, "Settings…", "Ayarlar…")), app.onOpenSettings, {"Ctrl+,"}};
        items.insert(items.begin(), {settings, RavoMenuElement::divider()});
    }
    return items;
}

/// A command that goes to the slot of a focused text input, and otherwise to the app.
RavoMenuElement editItem(
    Live<QString> title, const char* keys, const char* slot, const Action& override, const Live<bool>& can = true) {
    // A focused input comes first. Ctrl+Z in a text field undoes typing there, even if the app has
    // its own undo; with no input focused, the app's override runs.
    const auto perform = [slot, override] {
        if (QWidget* input = focusedTextInput())
            QMetaObject::invokeMethod(input, slot);
        else if (override)
            override();
    };
    // Mirrors the choice in perform, so the item is enabled only when there is something to call.
    // For an app without an undo and with no input focused, it is off and the filter lets Ctrl+Z
    // pass. The app's can state does not matter while an input has the focus.
    return {std::move(title), perform, {keys}, [=] { return isTextInputFocused() || (override && can()); }};
}

Elements editItems(const RavoAppMenu& app) {
    const RavoEditMenuOverrides& own = app.editOverrides;
    Elements items{
        editItem(titled(app, "Undo", "Geri Al"), "Ctrl+Z", "undo", own.undo, own.canUndo),
        editItem(titled(app, "Redo", "Yinele"), "Ctrl+Shift+Z", "redo", own.redo, own.canRedo),
        RavoMenuElement::divider(),
        editItem(titled(app, "Cut", "Kes"), "Ctrl+X", "cut", own.cut),
        editItem(titled(app, "Copy", "Kopyala"), "Ctrl+C", "copy", own.copy),
        editItem(titled(app, "Paste", "Yapıştır"), "Ctrl+V", "paste", own.paste),
    };
    if (own.duplicate)
        items.push_back({titled(app, "Duplicate", "Çoğalt"), own.duplicate, {"Ctrl+D"}});
    items.push_back(editItem(titled(app, "Select All", "Tümünü Seç"), "Ctrl+A", "selectAll", own.selectAll));
    return items;
}

Elements windowItems(const RavoAppMenu& app) {
    return {
        {titled(app, "Minimize", "Küçült"), onActiveWindow(&QWidget::showMinimized), {"Ctrl+M"}},
        {titled(app, "Close Window", "Pencereyi Kapat"), onActiveWindow(&QWidget::close), app.closeWindowShortcut},
        RavoMenuElement::divider(),
        {titled(app, "Bring All to Front", "Tümünü Öne Getir"), onEveryWindow(&QWidget::raise)},
    };
}

} // namespace

// The order carries meaning. The controller adds the open windows to the last menu, so Window has
// to stay at the end. Shortcuts are searched from the front, so if a File item and an Edit item
// share a key and both are available, the File item runs.
std::vector<RavoCustomMenu> mainMenusOf(const RavoAppMenu& app) {
    std::vector<RavoCustomMenu> menus{{app.appName, applicationItems(app)}};
    if (!app.fileMenuItems.empty())
        menus.push_back({titled(app, "File", "Dosya"), app.fileMenuItems});
    menus.push_back({titled(app, "Edit", "Düzen"), editItems(app)});
    menus.insert(menus.end(), app.customMenus.begin(), app.customMenus.end());
    menus.push_back({titled(app, "Window", "Pencere"), windowItems(app)});
    return menus;
}

std::vector<RavoMenuElement> openWindowItems() {
    Elements items;
    // The pointer turns null when its window is deleted, which can happen while a menu that lists
    // it is still open.
    for (const QPointer<QWidget> window : openWindows()) {
        const auto bringToFront = [window] {
            if (!window)
                return;
            // Clears only the minimized flag, so a maximized window comes back maximized.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->activateWindow();
        };
        if (!window->windowTitle().isEmpty())
            items.push_back({window->windowTitle(), bringToFront});
    }
    // Added last, so that no divider is left dangling when there is no titled window to list.
    if (!items.empty())
        items.insert(items.begin(), RavoMenuElement::divider());
    return items;
}

bool isTextInputFocused() {
    return focusedTextInput() != nullptr;
}

} // namespace ravo
