#pragma once

#include "Platform/Views/FrameAutosave.h"
#include "Platform/Views/Surface.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// Owns the floating mini bar, whose view exists only while it is shown. Main thread only.
class DesktopMiniBarController {
public:
    DesktopMiniBarController(MusicStudioViewModel& viewModel, Action onExpandStudio, Action onClosed);

    /// Takes the keyboard, on its first button.
    void show();
    void hide();

private:
    void ensurePanel();
    void ensureFrameOnScreen();

    MusicStudioViewModel& m_viewModel;
    Action m_onExpandStudio;
    Action m_onClosed;
    Observable<bool> m_isShown;
    std::unique_ptr<Surface> m_panel;
    std::optional<FrameAutosave> m_frame;
};

} // namespace ravo
