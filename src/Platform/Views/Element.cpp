#include "Platform/Views/Element.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Accessibility/AccessibleElement.h"
#include "Platform/Views/Accessibility/HeldKeys.h"
#include "Platform/Views/Scroller.h"
#include "Platform/Views/Theme.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace ravo {

Element::Element(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    resize(0, 0);
}

Element::~Element() {
    // The children go first: they may refer to the state kept here.
    m_handlers.clear();
    m_bindings.clear();
    m_groups.clear();
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

QColor Element::textColor() const {
    return inherited(&Attributes::color, Theme::text);
}

QColor Element::tint() const {
    return inherited(&Attributes::tint, Theme::accent());
}

double Element::effectiveOpacity() const {
    double opacity = isEnabled() ? 1 : Theme::disabledOpacity;
    for (const Element* element = this; element; element = element->m_container)
        opacity *= element->m_attributes.opacity;
    return opacity;
}

void Element::apply(Effect effect) {
    if (effect != Effect::Relayout) {
        visit([effect](Element& element) {
            if (effect == Effect::Restyle)
                element.forgetMeasures();
            element.restyle();
        });
    }
    if (effect != Effect::Repaint)
        invalidateLayout();
    update();
}

size_t Element::addGroup(const std::vector<Element*>& children) {
    m_groups.emplace_back();
    setGroup(m_groups.size() - 1, children);
    return m_groups.size() - 1;
}

void Element::setGroup(size_t group, const std::vector<Element*>& children) {
    if (m_groups[group] == children)
        return;
    const std::vector<Element*> before = std::exchange(m_groups[group], children);
    for (Element* child : children) {
        if (std::exchange(child->m_container, this) != this) {
            child->setParent(this);
            child->apply(Effect::Restyle);
        }
    }
    // A view that comes in place of the one with the focus takes it, as a page does in place of the one before, rather
    // than this container: a reader heard the container first, a nameless panel with all the texts of the page that
    // came, and then the page again as its control took the focus.
    Element* heir = before.size() == 1 && children.size() == 1 ? children.front() : nullptr;
    for (Element* child : before) {
        if (std::ranges::find(children, child) != children.end())
            continue;
        // Qt gives no hidden view the focus, though it tells a reader that it has it: the page is laid out and shown
        // at once, whole, as it would be on the next frame, so that a reader is told of it as one view that came.
        if (QWidget* focus = window()->focusWidget(); heir && focus && (focus == child || child->isAncestorOf(focus))) {
            m_needsLayout = true;
            layOutIfNeeded();
            if (heir->isVisible())
                heir->setFocus(Qt::OtherFocusReason);
        }
        child->retire();
    }
    for (size_t later = group + 1; later < m_groups.size(); ++later)
        std::ranges::for_each(m_groups[later], &QWidget::raise);
    invalidateLayout();
}

bool Element::isPresent() const {
    return m_attributes.isVisible && !(m_attributes.vanishesWhenEmpty && items().empty());
}

std::vector<Element*> Element::items() const {
    std::vector<Element*> present;
    for (const auto& group : m_groups)
        std::ranges::copy_if(group, std::back_inserter(present), &Element::isPresent);
    return present;
}

void Element::visit(const std::function<void(Element&)>& visitor) {
    visitor(*this);
    for (const auto& group : m_groups) {
        for (Element* child : group)
            child->visit(visitor);
    }
}

void Element::releaseFocus() {
    if (isAncestorOf(window()->focusWidget()))
        (m_container ? m_container : window())->setFocus();
}

void Element::focusFirstControl() {
    // What was just chosen is built, laid out and shown first.
    Binding::runPending();
    if (auto* top = dynamic_cast<Element*>(window()))
        top->layOutIfNeeded();
    // As by Tab, with its ring: a window that is not active yet tells its control of the focus only once it is, and
    // then as of the window, which says nothing of the keyboard.
    const auto give = [](QWidget* control) {
        if (auto* element = dynamic_cast<Element*>(control))
            element->m_hasKeyboardFocus = true;
        control->setFocus(Qt::TabFocusReason);
    };
    // The chain runs through the whole window, in the order in which the controls came to it.
    QWidget* first = nullptr;
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (!isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled()
            || !next->isVisibleTo(this))
            continue;
        // As in a dialog, a field comes before the buttons above it: it is what the page is for.
        const auto* control = dynamic_cast<const Element*>(next);
        if (control && control->attributes().role == QAccessible::EditableText)
            return give(next);
        first = first ? first : next;
    }
    if (first)
        give(first);
}

void Element::stopBindings() {
    visit([](Element& element) {
        element.m_fieldBindings.clear();
        element.m_bindings.clear();
        element.m_paintBinding = {};
    });
}

namespace {

/// How long a view that goes with the focus stays, hidden, while a screen reader may listen.
constexpr auto keptForAReader = std::chrono::seconds(5);

/// Orca asks of the control that it leaves, and of that control's parents, as it presents the one that the focus went
/// to. A view deleted at once, as a watched folder's row is by its own Remove, is gone from the bus by then: the
/// question fails, and Orca says nothing at all of where the focus went. Such a view goes a while later, once the
/// reader has moved on from it.
void deleteOnceAReaderHasLeftIt(QWidget& view) {
    QTimer::singleShot(keptForAReader, &view, &QObject::deleteLater);
}

} // namespace

void Element::retire() {
    const bool heldFocus = isAncestorOf(window()->focusWidget());
    releaseFocus();
    hide();
    stopBindings();
    m_container = nullptr;
    // A window, as a popover closed by Escape is, may have a key held for it by a screen reader's bridge.
    if (isWindow())
        deleteOnceKeysAreHandedBack(*this);
    else if (heldFocus && QAccessible::isActive())
        deleteOnceAReaderHasLeftIt(*this);
    else
        deleteLater();
}

QString Element::spokenName() const {
    if (!accessibleName().isEmpty() || m_attributes.role == QAccessible::Grouping)
        return accessibleName();
    if (QString shown = shownText(); !shown.isEmpty())
        return shown;
    return m_attributes.tooltip.isEmpty() ? objectName() : m_attributes.tooltip;
}

QString Element::shownText() const {
    QStringList texts;
    const auto gather = [&texts](const auto& self, const Element& element) -> void {
        for (const Element* child : element.items()) {
            if (child->m_attributes.role == QAccessible::StaticText)
                texts << child->spokenName();
            self(self, *child);
        }
    };
    gather(gather, *this);
    return texts.join(u' ');
}

bool Element::event(QEvent* event) {
    bool isHandled = true;
    callGuarded([&] { isHandled = dispatch(event); });
    return isHandled;
}

bool Element::dispatch(QEvent* event) {
    // A copy, because an action that opens a dialog may come back to find this element deleted.
    for (const auto& handler : std::vector(m_handlers)) {
        if ((*handler)(*event)) {
            event->accept();
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // No frame may show a state that the views have only half caught up with.
        Binding::runPending();
        [[fallthrough]];
    case QEvent::LayoutRequest:
        if (isWindow())
            layOutIfNeeded();
        break;
    case QEvent::LayoutDirectionChange:
        invalidateLayout();
        break;
    case QEvent::EnabledChange:
        restyle();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A screen reader sees only what is shown, so that for it the element comes and goes. Only where its parent
        // shows: one that is shown inside what has yet to show comes with that, and is told as part of it. A page of
        // hundreds of views told one by one kept Orca busy for seconds before it heard the page, and the field that
        // took the focus there is heard all the same, since nothing of it is told before it shows.
        if (QAccessible::isActive() && !isWindow() && parentWidget() && parentWidget()->isVisible())
            tellShownOrHidden(*this, event->type() == QEvent::ShowToParent);
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Not as its window is minimised and comes back, when Qt hides and shows every view inside spontaneously and
        // tells a reader nothing of it: the reader still reads them, and a view that showed meanwhile went untold.
        if (!event->spontaneous()) {
            m_hasShown = event->type() == QEvent::Show;
            m_hasEverShown = m_hasEverShown || m_hasShown;
        }
        break;
    case QEvent::FocusIn:
        if (const auto reason = static_cast<QFocusEvent*>(event)->reason(); reason != Qt::ActiveWindowFocusReason)
            m_hasKeyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        scrollIntoSightForFocus(*this, static_cast<QFocusEvent*>(event)->reason());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace ravo
