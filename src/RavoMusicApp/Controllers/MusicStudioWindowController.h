#pragma once

#include "Platform/Views/FrameAutosave.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// Owns the studio window, which is made when it is first shown and kept from then on. Main thread only.
class MusicStudioWindowController : public QObject {
public:
    static constexpr auto title = "RavoMusic — by Quenlo";

    MusicStudioWindowController(MusicStudioViewModel& viewModel, MenuSource mainMenu);
    ~MusicStudioWindowController() override;

    /// The user minimised or closed the window.
    Action onDismissed = [] {};
    Action onRestored = [] {};

    void show(bool activates = true);
    void minimize();
    void close();
    /// Minimises without counting as dismissed.
    void hide();
    void setSkipsTaskbar(bool skips);
    /// Puts the focus on the first control of the page in the centre, as a dialog takes it when it opens, for a page
    /// opened by a key or from the menu.
    void focusPage();

    bool isOnScreen() const { return isOpen() && !m_window->isMinimized() && !m_isMinimizedUntold; }
    /// On screen or minimised.
    bool isOpen() const { return m_window && m_window->isVisible(); }

private:
    void ensureWindow();
    void installShortcuts(const Menu& items);
    bool eventFilter(QObject* watched, QEvent* event) override;

    MusicStudioViewModel& m_viewModel;
    MenuSource m_mainMenu;
    bool m_skipsTaskbar = false;
    bool m_isHiding = false;
    bool m_wasOnScreen = false;
    /// Minimised where the window system never says so: Wayland tells a window only that it is active again.
    bool m_isMinimizedUntold = false;
    std::unique_ptr<RavoUnifiedTitlebarWindow> m_window;
    std::optional<FrameAutosave> m_frame;
};

} // namespace ravo
