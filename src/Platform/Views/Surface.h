#pragma once

#include "Platform/Views/View.h"

#include <QPointer>

namespace ravo {

struct SurfaceOptions {
    Qt::WindowFlags flags = Qt::Window;
    /// The corners are square without a compositor, and while the window fills the screen.
    double cornerRadius = 10;
    /// An opaque ground and a hairline edge. Without them, what the content leaves see-through stays so if it can.
    bool hasPanel = true;
    bool isResizable = false;
    /// Follows the ideal size of its content.
    bool fitsContent = false;
    /// Otherwise its first text field starts with the keyboard focus.
    bool holdsInitialFocus = true;
};

/// A frameless top-level window that shows a view. Main thread only.
class Surface : public Element {
public:
    explicit Surface(const View& content, const SurfaceOptions& options = {}, QWidget* owner = nullptr);
    ~Surface() override;

    // Both are tracked.
    Qt::WindowStates state() const { return m_state.get(); }
    bool isActive() const { return m_isActive.get(); }

    /// Lays a view over the content and keeps the keyboard inside it until it is dismissed.
    void presentModal(const View& modal);
    void dismissModal(Element& modal);

    void setVisible(bool isVisible) override;

    /// The controls that Tab goes through, in reading order: those of the view that the keyboard is kept in, if any.
    std::vector<Element*> tabStops() const;

protected:
    /// Its size while it fits its content.
    virtual QSize fittedSize() const { return idealSize(); }
    void arrange(const QRect& content) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool isForward) override;

private:
    void focusFirstField(Element& scope);

    SurfaceOptions m_options;
    Observable<Qt::WindowStates> m_state;
    Observable<bool> m_isActive;
    size_t m_modalGroup = 0;
    std::vector<Element*> m_modals;
    QPointer<QWidget> m_focusBeforeModal;
};

/// A panel that fits its content and closes on Escape or a click outside. Main thread only.
class Popover final : public Surface {
public:
    Popover(const View& content, Action onClosed, QWidget* owner = nullptr);

    /// Opens below a rectangle of the screen, or above it where there is no room. Content that scrolls gets no
    /// more height than the roomier side has.
    void showAt(const QRect& anchor);

protected:
    QSize fittedSize() const override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect screenArea() const;
    int roomBelow() const;
    void moveToAnchor();

    QRect m_anchor;
};

} // namespace ravo
