#include "Platform/Views/Pressable.h"

#include "Platform/Views/Theme.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>

namespace ravo {
namespace {

bool isPressKey(const QKeyEvent& event) {
    const bool isBare = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return isBare && (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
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
    if (!isPressKey(*event))
        event->ignore();
    else if (!event->isAutoRepeat())
        press();
}

void Pressable::paintContent(QPainter& painter, const QRect&) {
    if (const double radius = attributes().box.radius; radius > 0 && isHovered() && isEnabled())
        drawBox(painter, rect(), {.fill = Theme::hoverWash, .radius = radius});
}

} // namespace ravo
