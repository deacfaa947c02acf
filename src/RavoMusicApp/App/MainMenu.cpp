/*
 * Builds the player's menu tree as a value. Titles and states are read while it is built, but the
 * actions look up what they act on when they are chosen. Most of them go to the delegate, its view
 * model or its studio window, while the edit items go to whichever widget has the focus. The
 * actions hold references, so the delegate must outlive the menu.
 */
#include "RavoMusicApp/App/MainMenu.h"

#include "Platform/Views/WindowManager.h"
#include "RavoMusicApp/App/RavoMusicAppDelegate.h"

#include <QApplication>

namespace ravo {
namespace {

// Empty keys make an empty key sequence, which leaves the item without a shortcut.
MenuItem item(const QString& title, const char* keys, Action action) {
    return {.title = title, .action = std::move(action), .shortcut = QKeySequence(keys)};
}

/// Acts on the text control that has the focus, if one has.
MenuItem editItem(LocalizedText title, const char* keys, const char* slot) {
    // The action keeps the bare pointer to the slot's name, so the name must outlive the menu, as
    // a string literal does.
    return item(title(), keys, [slot] {
        QWidget* focus = QApplication::focusWidget();
        // Qt finds a slot by its full signature, here "copy()", but invokes it by the bare name. A
        // widget without such a slot is left alone, so the item then does nothing.
        if (focus && focus->metaObject()->indexOfSlot(QByteArray(slot).append("()").constData()) >= 0)
            QMetaObject::invokeMethod(focus, slot);
    });
}

Menu applicationMenu(RavoMusicAppDelegate& app) {
    // The page is selected before the studio comes up and gets the focus last, so that the focus
    // goes to the settings and not to the page shown before.
    const auto openSettings = [&app] {
        app.viewModel().setSelectedDestination(MusicSidebarDestination::settings);
        app.bringUpStudio();
        app.studio().focusPage();
    };
    return {
        item(ravoText("Settings…", "Ayarlar…"), "Ctrl+,", openSettings),
        MenuItem::separator(),
        item(ravoText("Hide RavoMusic", "RavoMusic'i Gizle"), "Ctrl+H", [&app] { app.studio().hide(); }),
        item(ravoText("Hide Others", "Diğerlerini Gizle"), "Ctrl+Alt+H", [] { setOtherProgramsHidden(true); }),
        item(ravoText("Show All", "Tümünü Göster"), "", [] { setOtherProgramsHidden(false); }),
        MenuItem::separator(),
        item(ravoText("Quit RavoMusic", "RavoMusic'ten Çık"), "Ctrl+Q", RavoMusicAppDelegate::quit),
    };
}

// The last argument of each item is the name of a slot as Qt's own text widgets spell it. Changing
// one makes its item do nothing, without an error from the compiler.
Menu editMenu() {
    return {
        editItem(text("Undo", "Geri Al"), "Ctrl+Z", "undo"),
        editItem(text("Redo", "Yinele"), "Ctrl+Shift+Z", "redo"),
        MenuItem::separator(),
        editItem(text("Cut", "Kes"), "Ctrl+X", "cut"),
        editItem(text("Copy", "Kopyala"), "Ctrl+C", "copy"),
        editItem(text("Paste", "Yapıştır"), "Ctrl+V", "paste"),
        editItem(text("Select All", "Tümünü Seç"), "Ctrl+A", "selectAll"),
    };
}

Menu playbackMenu(RavoMusicAppDelegate& app) {
    // The model belongs to the delegate, so the actions below may hold it by reference for as long
    // as the delegate lives.
    MusicStudioViewModel& model = app.viewModel();
    const auto openFiles = [&app] {
        app.bringUpStudio();
        app.viewModel().importAudioFilesViaPanel();
    };
    // The first title depends on the playback state and is fixed once the menu is built; a change
    // shows only in a menu built anew.
    return {
        item(playPauseTitle(model), "Ctrl+Alt+P", [&model] { model.togglePlayPause(); }),
        item(ravoText("Next Track", "Sonraki Parça"), "Ctrl+Right", [&model] { model.playNext(true); }),
        item(ravoText("Previous Track", "Önceki Parça"), "Ctrl+Left", [&model] { model.playPrevious(); }),
        MenuItem::separator(),
        item(ravoText("Open Audio Files…", "Ses Dosyası Aç…"), "Ctrl+O", openFiles),
        item(ravoText("Rescan Music Library", "Kütüphaneyi Yeniden Tara"), "Ctrl+R",
            [&model] { model.rescanLibrary(); }),
        MenuItem::separator(),
        item(ravoText("Open RavoMusic Studio", "RavoMusic Stüdyoyu Aç"), "Ctrl+Alt+M", [&app] { app.bringUpStudio(); }),
        item(ravoText("Desktop Mini Bar", "Masaüstü Mini Bar"), "Ctrl+Shift+M",
            [&app] { app.enterDesktopMiniBarMode(); }),
    };
}

// The last item's state is also that of the moment of building: it tells whether the studio is on
// screen then.
Menu windowMenu(RavoMusicAppDelegate& app) {
    const auto bringUp = [&app] { app.bringUpStudio(); };
    return {
        item(ravoText("Minimize", "Küçült"), "Ctrl+M", [&app] { app.studio().minimize(); }),
        item(ravoText("Close Window", "Pencereyi Kapat"), "Ctrl+W", [&app] { app.studio().close(); }),
        MenuItem::separator(),
        item(ravoText("Bring All to Front", "Tümünü Öne Getir"), "", bringUp),
        MenuItem::separator(),
        {MusicStudioWindowController::title, bringUp, app.studio().isOnScreen()},
    };
}

} // namespace

// The first and third menus share a title, so code that looks for one of them cannot go by the
// title alone.
Menu buildMainMenu(RavoMusicAppDelegate& app) {
    return {
        {.title = "RavoMusic", .submenu = applicationMenu(app)},
        {.title = ravoText("Edit", "Düzen"), .submenu = editMenu()},
        {.title = "RavoMusic", .submenu = playbackMenu(app)},
        {.title = ravoText("Window", "Pencere"), .submenu = windowMenu(app)},
    };
}

} // namespace ravo
