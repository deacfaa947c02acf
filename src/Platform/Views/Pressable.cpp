#include "Platform/Views/Pressable.h"

#include "Platform/Views/Surface.h"
#include "Platform/Views/Theme.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace ravo {
namespace {

bool isPressKey(const QKeyEvent& event) {
    const bool isBare = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return isBare && (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

/// The way an arrow key moves through a group of choices: back for Up and for Left (Right, from right to left).
int arrowStep(const QKeyEvent& event, Qt::LayoutDirection direction) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    const int forward = direction == Qt::RightToLeft ? -1 : 1;
    switch (event.key()) {
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
        return -forward;
    case Qt::Key_Right:
        return forward;
    default:
        return 0;
    }
}

bool isChoice(const QWidget* widget) {
    const auto* pressable = dynamic_cast<const Pressable*>(widget);
    return pressable && pressable->attributes().role == QAccessible::RadioButton && pressable->isChecked();
}

/// The view around a control that holds the whole of its group of choices, if one does.
const Element* choiceGroupOf(const Element& control) {
    for (const Element* around = control.container(); around; around = around->container()) {
        if (around->attributes().isChoiceGroup)
            return around;
    }
    return nullptr;
}

/// The next choice of the group that way, as Tab reaches them: the group is the choices inside the view that holds it,
/// past any other control, or else the choices that follow one another among the controls, up to the first other
/// control. Qt's own order of the controls is that in which they were made, so that the row of a playlist made later
/// came last.
Pressable* neighbourChoice(Pressable& from, int step) {
    const auto* surface = dynamic_cast<const Surface*>(from.window());
    if (!surface)
        return nullptr;
    const std::vector<Element*> controls = surface->tabStops();
    const auto at = std::ranges::find(controls, &from);
    if (at == controls.end())
        return nullptr;
    const Element* group = choiceGroupOf(from);
    for (auto index = at - controls.begin() + step; index >= 0 && index < std::ssize(controls); index += step) {
        Element* next = controls[index];
        if (!next->isVisibleTo(surface))
            continue;
        if (isChoice(next) && choiceGroupOf(*next) == group)
            return static_cast<Pressable*>(next);
        if (!group)
            return nullptr;
    }
    return nullptr;
}

} // namespace

Pressable::Pressable(Action action) : m_action(std::move(action)) {
    attributes().role = QAccessible::Button;
    setFocusPolicy(Qt::TabFocus);
}

void Pressable::press() {
    // On a copy: the button may be deleted while its action waits in a dialog.
    if (m_action && isEnabled())
        Action{m_action}();
}

QString Pressable::spokenName() const {
    // A menu button that shows a choice, as a picker does, is heard with the choice under its own name, as Qt's own
    // combo box is: "Language, Türkçe", not "Language" alone.
    const QString name = Element::spokenName();
    if (attributes().role != QAccessible::ButtonMenu || accessibleName().isEmpty())
        return name;
    const QString choice = shownText();
    return choice.isEmpty() || choice == name ? name : name + ", " + choice;
}

void Pressable::setChecked(Live<bool> isChecked, QAccessible::Role role) {
    attributes().role = role;
    track([this, isChecked = std::move(isChecked)] {
        const bool isOn = isChecked();
        const std::optional<bool> was = std::exchange(m_isChecked, isOn);
        if (was == isOn)
            return;
        update();
        // A reader hears of each change, whatever made it: a key, the pointer, the model or a remote control.
        if (was && QAccessible::isActive()) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent told(this, changed);
            QAccessible::updateAccessibility(&told);
        }
    });
}

bool Pressable::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        m_isHovered.set(m_reactsToHover);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        m_isHovered.set(false);
        m_hasHadPress = false;
        [[fallthrough]];
    case QEvent::EnabledChange:
        m_isPressed.set(false);
        break;
    case QEvent::ShortcutOverride:
        // The focused button comes before the window's default one.
        if (isPressKey(*static_cast<QKeyEvent*>(event)))
            event->accept();
        break;
    default:
        break;
    }
    return Element::event(event);
}

void Pressable::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
    m_hasHadPress = event->isAccepted();
    if (m_hasHadPress)
        m_isPressed.set(true);
}

// A double click's first half may have removed its own row. The button that moved up in its place was not meant.
void Pressable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_hasHadPress || event->button() != Qt::LeftButton)
        mousePressEvent(event);
}

void Pressable::mouseMoveEvent(QMouseEvent* event) {
    m_isPressed.set(event->buttons() & Qt::LeftButton && rect().contains(event->pos()));
}

void Pressable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isPressed())
        return;
    m_isPressed.set(false);
    // The action may delete the button.
    const QPointer<Pressable> self(this);
    m_isClicked = true;
    press();
    if (self)
        m_isClicked = false;
}

void Pressable::keyPressEvent(QKeyEvent* event) {
    // The arrows move through a group of choices and choose as they go, as with Qt's own radio buttons, and the
    // reader hears the choice that they reach.
    if (const int step = isChoice(this) ? arrowStep(*event, layoutDirection()) : 0) {
        if (Pressable* next = neighbourChoice(*this, step)) {
            next->setFocus(Qt::TabFocusReason);
            next->press();
        }
        return;
    }
    if (!isPressKey(*event))
        event->ignore();
    else if (!event->isAutoRepeat())
        press();
}

bool Pressable::focusNextPrevChild(bool isForward) {
    // Qt hands the focus of a control that turns disabled on to the next one, as it asks here. A busy button keeps
    // it: a screen reader stays on what was pressed and can still read it, a second press does nothing, and Tab goes
    // on from there. A key reaches a disabled button's container, so that Tab asks this only as the button turns, or
    // as it hides, when it hands the focus on as any control does.
    if (!isEnabled() && isVisible() && window()->focusWidget() == this)
        return true;
    return Element::focusNextPrevChild(isForward);
}

void Pressable::paintContent(QPainter& painter, const QRect&) {
    if (const double radius = attributes().box.radius; radius > 0 && isHovered() && isEnabled())
        drawBox(painter, rect(), {.fill = Theme::hoverWash, .radius = radius});
}

} // namespace ravo
