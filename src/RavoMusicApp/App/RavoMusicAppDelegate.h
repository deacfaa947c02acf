#pragma once

#include "Platform/Base/Notification.h"
#include "RavoMusicApp/Controllers/DesktopMiniBarController.h"
#include "RavoMusicApp/Controllers/MenuBarMusicController.h"
#include "RavoMusicApp/Controllers/MusicStudioWindowController.h"

namespace ravo {

/// The running player: its view model and its three surfaces, and which of them shows when. Making it launches the
/// player and destroying it saves everything. Main thread only.
class RavoMusicAppDelegate {
public:
    RavoMusicAppDelegate();
    ~RavoMusicAppDelegate();

    /// Runs the ravomusic:// commands among the URLs and plays the files.
    void open(const QStringList& urls);
    void bringUpStudio() { m_studio.show(); }
    void enterDesktopMiniBarMode();
    static void quit();

    MusicStudioViewModel& viewModel() { return m_viewModel; }
    MusicStudioWindowController& studio() { return m_studio; }

private:
    void scheduleMiniBarAfterStudioDismissal();
    void keepAWindow();
    void applyDockPolicy();

    MusicStudioViewModel m_viewModel;
    MusicStudioWindowController m_studio;
    DesktopMiniBarController m_miniBar;
    MenuBarMusicController m_menuBar;
    Timer m_afterDismissal;
    Subscription m_suiteCommandObserver;
};

} // namespace ravo
