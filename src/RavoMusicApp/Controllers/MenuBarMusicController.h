#pragma once

#include "Platform/Views/Surface.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace ravo {

/// The tray icon: a left click opens the popover, a middle click plays or pauses, and a right click shows the menu.
/// Main thread only.
class MenuBarMusicController {
public:
    MenuBarMusicController(MusicStudioViewModel& viewModel, Action onOpenStudio, Action onOpenMiniBar, Action onQuit);
    ~MenuBarMusicController();

private:
    void renderStatusItem();
    Menu contextMenu() const;
    void handleClick(QSystemTrayIcon::ActivationReason reason);
    void showPopover();
    void closePopover();

    MusicStudioViewModel& m_viewModel;
    Action m_onOpenStudio;
    Action m_onOpenMiniBar;
    Action m_onQuit;
    // Made once, since Qt keeps a scaled copy of every icon that it has painted.
    const QIcon m_playingIcon;
    const QIcon m_restingIcon;
    QMenu m_menu;
    QSystemTrayIcon m_statusItem;
    QPointer<Popover> m_popover;
    Binding m_rendering;
};

/// "Play", or "Pause" while playing.
QString playPauseTitle(const MusicStudioViewModel& viewModel);

} // namespace ravo
