/*
 * Makes the studio window on the first show(), places it, and reports when it comes on screen or
 * leaves it. Until then the calls that act on a window do nothing, though setSkipsTaskbar()
 * remembers its value. eventFilter() watches both the widget and its native window, and from their
 * events tells the view model whether the window can be seen and calls onRestored() or
 * onDismissed(). hide() and show() set m_isHiding so that their own hiding is not taken for the
 * user's.
 */
#include "RavoMusicApp/Controllers/MusicStudioWindowController.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/WindowManager.h"
#include "RavoKit/Design/RavoDesktopWindowSizing.h"
#include "RavoMusicApp/Views/Studio/MainMusicStudioView.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace ravo {
namespace {

constexpr QSize defaultSize{1240, 790};
constexpr QSize minimumSize{1020, 660};
constexpr QSize graspablePart{240, 120};
// From the window's top left corner: with the window at (100, 100), the menu opens at (112, 144).
constexpr QPoint menuCorner{12, 44};

} // namespace

MusicStudioWindowController::MusicStudioWindowController(MusicStudioViewModel& viewModel, MenuSource mainMenu)
    : m_viewModel(viewModel), m_mainMenu(std::move(mainMenu)) {}

// Destroying a visible window hides it, which the filter would report as a dismissal by the user,
// so the filters come off first.
MusicStudioWindowController::~MusicStudioWindowController() {
    if (!m_window)
        return;
    m_window->removeEventFilter(this);
    if (QWindow* handle = m_window->windowHandle())
        handle->removeEventFilter(this);
}

void MusicStudioWindowController::ensureWindow() {
    if (m_window)
        return;
    m_window = std::make_unique<RavoUnifiedTitlebarWindow>(mainMusicStudioView(m_viewModel, m_mainMenu));
    m_window->setWindowTitle(title);
    ravoApplyDesktopMinimumSize(*m_window, minimumSize);

    const auto saved = m_frame.emplace(*m_window, "com.quenlo.ravomusic.studioWindow").savedFrame();
    const QRect room = m_window->screen()->availableGeometry();
    // The default size shrinks to the room there is: 1100 by 700 available gives a window of just
    // that size, centred.
    QRect centred({}, defaultSize.boundedTo(room.size()));
    centred.moveCenter(room.center());
    m_window->setGeometry(saved && isReachableOnScreen(*saved, graspablePart) ? *saved : centred);

    // The shortcuts are taken from the menu once, as it stands now, while F10 asks for the menu
    // afresh at each press.
    installShortcuts(m_mainMenu());
    const auto openMenu = [this] {
        showMenu(m_mainMenu(), *m_window, m_window->mapToGlobal(menuCorner), MenuOpener::key);
    };
    installShortcuts({{.action = openMenu, .shortcut = Qt::Key_F10}});

    // Asking for its identifier makes the native window, whose exposure is watched.
    m_window->winId();
    m_window->installEventFilter(this);
    // Exposure is reported to the native window alone, while showing, hiding and changes of state
    // are read from the widget.
    m_window->windowHandle()->installEventFilter(this);
}

// Goes down into submenus first. The window is the parent of each shortcut and deletes it.
void MusicStudioWindowController::installShortcuts(const Menu& items) {
    for (const MenuItem& item : items) {
        installShortcuts(item.submenu);
        if (!item.shortcut.isEmpty())
            new QShortcut(item.shortcut, m_window.get(), [action = item.action] { callGuarded(action); });
    }
}

void MusicStudioWindowController::show(bool activates) {
    ensureWindow();
    if (activates)
        switchToDesktopOf(*m_window);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, !activates);
    // A Wayland window cannot bring itself back from the taskbar, but it can appear anew.
    if (std::exchange(m_isMinimizedUntold, false) && m_window->isVisible()) {
        const QScopedValueRollback hiding(m_isHiding, true);
        m_window->hide();
    }
    // Clears only the minimised flag, so a maximised window comes back maximised.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    if (activates) {
        m_window->raise();
        m_window->activateWindow();
    }
    m_viewModel.setStudioWindowVisible(true);
    // The filter may just have called this on ShowToParent, so one show() can call it twice. For a
    // window already on screen the filter sees no change, and this is the only call.
    onRestored();
}

void MusicStudioWindowController::focusPage() {
    if (auto* page = m_window ? m_window->findChild<Element*>("workspace") : nullptr)
        page->focusFirstControl();
}

void MusicStudioWindowController::minimize() {
    // showMinimized() also shows a hidden window, so a closed one must not get that far.
    if (isOnScreen())
        m_window->showMinimized();
}

void MusicStudioWindowController::close() {
    if (m_window)
        m_window->close();
}

void MusicStudioWindowController::hide() {
    // Holding the flag for the length of this call is enough, since Qt sends the change of state
    // from within showMinimized().
    const QScopedValueRollback hiding(m_isHiding, true);
    minimize();
}

void MusicStudioWindowController::setSkipsTaskbar(bool skips) {
    m_skipsTaskbar = skips;
    if (m_window)
        ravo::setSkipsTaskbar(*m_window, skips);
}

bool MusicStudioWindowController::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
        // A window on another desktop is not exposed either.
        const bool isSeen = isOnScreen() && static_cast<QWindow*>(watched)->isExposed();
        m_viewModel.setStudioWindowVisible(isSeen);
        if (isSeen && m_skipsTaskbar)
            setSkipsTaskbar(true);
    }
    // Qt takes a minimised window on Wayland for restored at once, since the compositor says no more about it.
    if (type == QEvent::WindowStateChange && watched == m_window.get() && m_window->isMinimized())
        m_isMinimizedUntold = QGuiApplication::platformName() == "wayland";
    if (type == QEvent::WindowActivate && watched == m_window.get())
        m_isMinimizedUntold = false;
    const bool mayChangeState = type == QEvent::ShowToParent || type == QEvent::HideToParent
        || type == QEvent::WindowStateChange || type == QEvent::WindowActivate;
    // isOnScreen() depends on m_isMinimizedUntold, so this has to follow the two updates above.
    // The exchange stores the new state and compares the old one with it, so only a real change
    // goes further: closing a minimised window goes from false to false and reports nothing.
    if (watched == m_window.get() && mayChangeState && std::exchange(m_wasOnScreen, isOnScreen()) != isOnScreen()) {
        m_viewModel.setStudioWindowVisible(isOnScreen());
        if (isOnScreen())
            onRestored();
        else if (!m_isHiding)
            onDismissed();
    }
    // The events are only observed and go on to the window.
    return false;
}

} // namespace ravo
