#include "RavoMusicApp/Controllers/DesktopMiniBarController.h"

#include "Platform/Views/Containers.h"
#include "Platform/Views/WindowManager.h"
#include "RavoMusicApp/Views/Playback/DesktopMiniBarView.h"

#include <QGuiApplication>
#include <QScreen>

namespace ravo {
namespace {

constexpr QSize barSize{404, 50};
constexpr QSize graspablePart{120, 36};
constexpr int bottomMargin = 26;

QPoint defaultBottomCenterOrigin() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {200, 40};
    const QRect room = screen->availableGeometry();
    return {
        room.x() + (room.width() - barSize.width()) / 2, room.y() + room.height() - bottomMargin - barSize.height()};
}

} // namespace

DesktopMiniBarController::DesktopMiniBarController(
    MusicStudioViewModel& viewModel, Action onExpandStudio, Action onClosed)
    : m_viewModel(viewModel), m_onExpandStudio(std::move(onExpandStudio)), m_onClosed(std::move(onClosed)) {}

void DesktopMiniBarController::ensurePanel() {
    if (m_panel)
        return;
    const auto hidingThen = [this](const Action& action) {
        return [this, action] {
            hide();
            action();
        };
    };
    const auto content = [this, hidingThen] {
        return desktopMiniBarView(m_viewModel, hidingThen(m_onExpandStudio), hidingThen(m_onClosed));
    };
    // It takes the keyboard as it shows, in the place of the studio, which is the only way that keys and a screen
    // reader reach its buttons: it is in no taskbar, and Alt+Tab passes over a tool window.
    const Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    m_panel = std::make_unique<Surface>(when(m_isShown, content), SurfaceOptions{.flags = flags, .hasPanel = false});
    m_panel->setWindowTitle("RavoMusic Mini Bar");
    m_panel->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_panel->setFixedSize(barSize);

    const auto saved = m_frame.emplace(*m_panel, "com.quenlo.ravomusic.desktopMiniBar").savedFrame();
    m_panel->move(saved ? saved->topLeft() : defaultBottomCenterOrigin());
}

void DesktopMiniBarController::ensureFrameOnScreen() {
    if (!isReachableOnScreen(m_panel->geometry(), graspablePart))
        m_panel->move(defaultBottomCenterOrigin());
}

void DesktopMiniBarController::show() {
    m_isShown.set(true);
    ensurePanel();
    ensureFrameOnScreen();
    // The view is new at each show, so nothing in it has had the focus. Given before the window is active, the focus
    // is told to a reader as the window becomes so, after the window itself.
    m_panel->focusFirstControl();
    m_panel->show();
    showOnAllDesktops(*m_panel);
    setSkipsTaskbar(*m_panel, true);
    m_panel->raise();
    m_panel->activateWindow();
    m_viewModel.setMiniBarVisible(true);
}

void DesktopMiniBarController::hide() {
    m_isShown.set(false);
    if (m_panel)
        m_panel->hide();
    m_viewModel.setMiniBarVisible(false);
}

} // namespace ravo
