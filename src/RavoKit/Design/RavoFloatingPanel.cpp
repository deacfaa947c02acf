#include "RavoKit/Design/RavoFloatingPanel.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/WindowManager.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace ravo {

RavoFloatingPanel::RavoFloatingPanel(const View& content)
    : Surface(content, {.flags = Qt::Tool | Qt::WindowStaysOnTopHint, .hasPanel = false, .holdsInitialFocus = false}) {}

void RavoFloatingPanel::cancelOperation() {
    if (onEscapePressed)
        callGuarded(onEscapePressed);
}

bool RavoFloatingPanel::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelOperation();
        return true;
    }
    // The window is mapped only after this event.
    if (event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { showOnAllDesktops(*this); });
    if (event->type() == QEvent::WindowDeactivate && !isHidden() && onResignedKey)
        callGuarded(onResignedKey);
    return Surface::event(event);
}

QPoint centeredPanelOrigin(QSize size, const QRect& visibleFrame) {
    constexpr int lift = 40;
    constexpr int bottomMargin = 24;
    const QSize room = visibleFrame.size() - size;
    return visibleFrame.topLeft()
        + QPoint(room.width() / 2, std::min(room.height() / 2 - lift, room.height() - bottomMargin));
}

RavoFloatingPanelController::RavoFloatingPanelController(QSize size, bool dismissOnResignKey, Action onDismiss)
    : m_size(size), m_dismissOnResignKey(dismissOnResignKey), m_onDismiss(std::move(onDismiss)) {}

RavoFloatingPanelController::~RavoFloatingPanelController() {
    if (m_panel)
        m_panel->onResignedKey = {};
}

void RavoFloatingPanelController::ensurePanel() {
    if (m_panel)
        return;
    m_host = new Element;
    m_contentGroup = m_host->addGroup();
    m_panel = std::make_unique<RavoFloatingPanel>(View(m_host).fill().dragsWindow());
    m_panel->onEscapePressed = [this] { hide(); };
    if (m_dismissOnResignKey)
        m_panel->onResignedKey = [this] { hide(); };
}

void RavoFloatingPanelController::show(
    bool centeredOnActiveScreen, const std::optional<QRect>& anchorFrame, const ViewBuilder& content) {
    ensurePanel();
    m_host->setGroup(m_contentGroup, {&content().element()});
    m_panel->resize(m_size);
    if (anchorFrame) {
        m_panel->move(anchorFrame->x(), anchorFrame->y() + anchorFrame->height() - m_size.height());
    } else if (centeredOnActiveScreen) {
        const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
        if (const QScreen* screen = underPointer ? underPointer : QGuiApplication::primaryScreen())
            m_panel->move(centeredPanelOrigin(m_size, screen->availableGeometry()));
    }
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
}

void RavoFloatingPanelController::toggle(
    bool centeredOnActiveScreen, const std::optional<QRect>& anchorFrame, const ViewBuilder& content) {
    if (isVisible())
        hide();
    else
        show(centeredOnActiveScreen, anchorFrame, content);
}

void RavoFloatingPanelController::hide() {
    if (m_panel)
        m_panel->hide();
    if (m_onDismiss)
        m_onDismiss();
}

} // namespace ravo
