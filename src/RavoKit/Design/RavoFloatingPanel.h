#pragma once

// Small windows that float above other programs. Main thread only.

#include "Platform/Views/Surface.h"

namespace ravo {

/// A frameless window that stays on top, on every desktop, and shows nothing but its content.
class RavoFloatingPanel : public Surface {
public:
    explicit RavoFloatingPanel(const View& content);

    Action onEscapePressed;
    Action onResignedKey;

protected:
    virtual void cancelOperation();
    bool event(QEvent* event) override;
};

/// A little above the middle of a screen's free area, but clear of its bottom edge.
QPoint centeredPanelOrigin(QSize size, const QRect& visibleFrame);

/// Shows views in one floating panel, which is made when it is first needed.
class RavoFloatingPanelController {
public:
    RavoFloatingPanelController(QSize size, bool dismissOnResignKey, Action onDismiss = {});
    RavoFloatingPanelController(const RavoFloatingPanelController&) = delete;
    ~RavoFloatingPanelController();

    bool isVisible() const { return m_panel && m_panel->isVisible(); }

    /// The panel's bottom left corner goes to the anchor's. With no anchor and no centring it stays where it was.
    void show(bool centeredOnActiveScreen, const std::optional<QRect>& anchorFrame, const ViewBuilder& content);
    void toggle(bool centeredOnActiveScreen, const std::optional<QRect>& anchorFrame, const ViewBuilder& content);
    /// Reports a dismissal even if nothing was shown.
    void hide();

private:
    void ensurePanel();

    const QSize m_size;
    const bool m_dismissOnResignKey;
    const Action m_onDismiss;
    std::unique_ptr<RavoFloatingPanel> m_panel;
    Element* m_host = nullptr;
    size_t m_contentGroup = 0;
};

} // namespace ravo
