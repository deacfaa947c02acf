/*
 * Shows a view in a frameless window, with layers for modals, a hairline edge and resize grips.
 * Window events are copied into `m_state` and `m_isActive`, and bindings that read these update
 * the corners, the edge and the grips. The last entry of `m_modals` is the one that Tab stays
 * within. A `Popover` adds an anchor rectangle, from which it derives its height and position, so
 * the anchor must be set before the layout.
 */
#include "Platform/Views/Surface.h"

#include "Platform/Views/Containers.h"
#include "Platform/Views/FocusOrder.h"
#include "Platform/Views/ResizeEdges.h"
#include "Platform/Views/Theme.h"
#include "Platform/Views/WindowManager.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace ravo {
namespace {

constexpr int popoverGap = 6;

} // namespace

Surface::Surface(const View& content, const SurfaceOptions& options, QWidget* owner)
    : Element(owner, options.flags | Qt::FramelessWindowHint), m_options(options) {
    const bool isComposited = hasCompositor();
    // Reads the tracked `state()`, so what is bound to it follows each maximizing and restoring.
    const Live<bool> isFloating = [this] { return !(state() & (Qt::WindowMaximized | Qt::WindowFullScreen)); };
    const Live<double> radius = either(isFloating, isComposited ? options.cornerRadius : 0, 0.0);
    setAttribute(Qt::WA_TranslucentBackground, isComposited);
    bind(attributes().box.radius, radius, Effect::Repaint);
    attributes().clips = true;
    attributes().role = QAccessible::Window;
    // Without a compositor nothing can shine through, so the ground is painted even if no panel
    // was asked for.
    if (options.hasPanel || !isComposited)
        attributes().box.fill = Theme::panel();

    addGroup({&content.element()});
    // Reserved empty between content and edge, so that modals can come and go without changing the
    // order of the layers.
    m_modalGroup = addGroup();
    if (options.hasPanel)
        addGroup({&box().radius(radius).border(white(0.18)).passesClicks().visible(isFloating).element()});
    if (options.isResizable)
        addGroup({&resizeEdges().visible(isFloating).element()});
}

Surface::~Surface() {
    // While this is still whole: the owners of open sheets dismiss them as they stop.
    stopBindings();
}

void Surface::presentModal(const View& modal) {
    // Taken for the first modal alone: for a second one, the focus already lies inside the first.
    if (m_modals.empty())
        m_focusBeforeModal = focusWidget();
    m_modals.push_back(&modal.element());
    setGroup(m_modalGroup, m_modals);
    layOutIfNeeded();
    focusFirstField(modal.element());
}

// Works for a modal anywhere in the stack. With A and B open, closing either moves the focus into
// the one that remains; after the last, it returns to where it was, unless that widget is gone or
// hidden.
void Surface::dismissModal(Element& modal) {
    std::erase(m_modals, &modal);
    setGroup(m_modalGroup, m_modals);
    if (!m_modals.empty())
        focusFirstField(*m_modals.back());
    else if (m_focusBeforeModal && m_focusBeforeModal->isVisible())
        m_focusBeforeModal->setFocus();
}

void Surface::focusFirstField(Element& scope) {
    const std::vector<Element*> controls = tabStopsIn(scope);
    // Without a text field the scope itself takes the focus, so the keyboard still ends up inside
    // it.
    const auto field = std::ranges::find(
        controls, QAccessible::EditableText, [](const Element* control) { return control->attributes().role; });
    (field == controls.end() ? &scope : *field)->setFocus();
}

void Surface::setVisible(bool isVisible) {
    if (isVisible) {
        layOutIfNeeded();
        // A window that already has a focus widget, as when it is shown again, keeps it.
        if (!focusWidget())
            m_options.holdsInitialFocus ? setFocus() : focusFirstField(*this);
    }
    Element::setVisible(isVisible);
}

void Surface::arrange(const QRect&) {
    // A changed size brings a resize event, which `event()` answers with another layout; an
    // unchanged one brings none, so this comes to rest.
    if (m_options.fitsContent)
        setFixedSize(fittedSize());
    for (Element* layer : items()) {
        // Content that is too high loses its bottom, never the header at its top.
        const QSize size = layer->sizeWithin(this->size()).boundedTo(this->size());
        layer->place(alignedRect(size, rect(), layer->attributes().anchor));
    }
}

bool Surface::event(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        apply(Effect::Relayout);
        layOutIfNeeded();
    } else if (event->type() == QEvent::WindowStateChange) {
        m_state.set(windowState());
    } else if (event->type() == QEvent::ActivationChange) {
        m_isActive.set(isActiveWindow());
    }
    return Element::event(event);
}

std::vector<Element*> Surface::tabStops() const {
    return tabStopsIn(m_modals.empty() ? static_cast<const Element&>(*this) : *m_modals.back());
}

// Returns true even with nothing to focus, so that Qt does not move the focus elsewhere by itself.
bool Surface::focusNextPrevChild(bool isForward) {
    std::vector<Element*> controls = tabStops();
    if (controls.empty())
        return true;
    if (!isForward)
        std::ranges::reverse(controls);
    const auto current = std::ranges::find_if(controls, holdsFocus);
    // Wraps around: on the last of three controls the distance to the end is 1, so the first is
    // next. The distance is 0 if none has the focus, which also leads to the first.
    Element* next = controls.end() - current > 1 ? current[1] : controls.front();
    next->setFocus(isForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

Popover::Popover(const View& content, Action onClosed, QWidget* owner)
    : Surface(content, {.flags = Qt::Popup, .cornerRadius = 12, .fitsContent = true}, owner) {
    handle([onClosed](QEvent& event) {
        if (event.type() == QEvent::Close)
            onClosed();
        return false;
    });
}

// The room depends on the anchor, so a new one needs a new layout even for the same content.
// Moving before showing keeps the popover from appearing at its old place.
void Popover::showAt(const QRect& anchor) {
    m_anchor = anchor;
    apply(Effect::Relayout);
    layOutIfNeeded();
    moveToAnchor();
    show();
}

QRect Popover::screenArea() const {
    const QScreen* anchorScreen = QGuiApplication::screenAt(m_anchor.center());
    return (anchorScreen ? anchorScreen : screen())->availableGeometry();
}

// `bottom()` is the last row inside a rectangle, hence the 1. With the area ending at 1079 and the
// anchor at 499, 573 remain.
int Popover::roomBelow() const {
    return screenArea().bottom() - (m_anchor.bottom() + 1 + popoverGap);
}

QSize Popover::fittedSize() const {
    const int roomAbove = m_anchor.top() - popoverGap - screenArea().top();
    const int width = widths().ideal;
    const Extent height = heights(width);
    // An ideal of 800 with 300 above and 573 below becomes 573. The minimum wins when neither side
    // has that much.
    return {width, std::min(height.ideal, std::max({height.min, roomAbove, roomBelow()}))};
}

void Popover::moveToAnchor() {
    const QRect room = screenArea();
    const int y = height() <= roomBelow() ? m_anchor.bottom() + 1 + popoverGap : m_anchor.top() - popoverGap - height();
    const int x = std::min(m_anchor.center().x() - width() / 2, room.right() - width() - popoverGap);
    // The left and top limits are applied last, so a popover too large for the screen shows its
    // top left corner.
    move(std::max(x, room.left() + popoverGap), std::max(y, room.top()));
}

// One that sits above its anchor has to move up as it grows.
void Popover::resizeEvent(QResizeEvent*) {
    moveToAnchor();
}

void Popover::mousePressEvent(QMouseEvent* event) {
    // Passed on to the control that opened the popover, the closing click would open it again.
    setAttribute(Qt::WA_NoMouseReplay, m_anchor.contains(event->globalPosition().toPoint()));
    Surface::mousePressEvent(event);
}

} // namespace ravo
