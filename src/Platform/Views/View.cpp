/*
 * Turns chained modifier calls into settings on the one element that a handle shares with its
 * copies. Visual modifiers mostly bind a live value to a field of the element's attributes and
 * name the effect of a change: a new layout, new text styling or just a repaint. Frame sizes are
 * plain values, written at once and followed by a layout request. Modifiers that must act on the
 * widget itself, such as those for names and enabling, run a tracked closure, and a shadow is a
 * separate widget that follows its caster.
 */
#include "Platform/Views/View.h"

#include "Platform/Views/Accessibility/NameChange.h"
#include "Platform/Views/FocusOrder.h"
#include "Platform/Views/Pressable.h"

#include <QKeyEvent>
#include <QPointer>

#include <cmath>

namespace ravo {
namespace {

using Effect = Element::Effect;

// Replaces the bits of one axis and leaves the other alone: Left|Top with Center wanted on the
// horizontal axis becomes HCenter|Top, so width and height can be aligned by separate calls.
void realign(Qt::Alignment& alignment, Qt::Alignment wanted, Qt::Alignment axis) {
    alignment = (alignment & ~axis) | (wanted & axis);
}

/// A widget cannot paint outside itself, so its shadow is a sibling just beneath it.
class Halo final : public QWidget {
public:
    // Starts as a hidden child of the caster, which may have no parent yet, and moves out beside
    // it on a later event. As a sibling it would outlive the caster, hence the deletion on
    // `destroyed`.
    Halo(Element& caster, const Shadow& shadow) : QWidget(&caster), m_caster(caster), m_shadow(shadow) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        caster.installEventFilter(this);
        connect(&caster, &QObject::destroyed, this, [this] { delete this; });
    }

protected:
    // HideToParent comes when the caster itself is hidden; when an ancestor hides, the halo
    // disappears along with it. Returning false leaves the events to the caster.
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::HideToParent)
            hide();
        else if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::ZOrderChange)
            follow();
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_caster.effectiveOpacity());
        drawShadow(painter, m_caster.geometry().translated(-pos()), m_caster.attributes().box.radius, m_shadow);
    }

private:
    void follow() {
        if (!m_caster.parentWidget())
            return;
        // stackUnder works only between siblings, so the parent is matched first. setParent hides
        // a widget, which is why the visibility is set at the end.
        if (parentWidget() != m_caster.parentWidget())
            setParent(m_caster.parentWidget());
        // Room for the shadow on each side: radius 18 with offset (0, 8) gives ceil(27 + 8) = 35
        // pixels.
        const int reach = static_cast<int>(std::ceil(m_shadow.radius * 1.5 + m_shadow.offset.manhattanLength()));
        setGeometry(m_caster.geometry().adjusted(-reach, -reach, reach, reach));
        stackUnder(&m_caster);
        setVisible(!m_caster.isHidden());
    }

    Element& m_caster;
    Shadow m_shadow;
};

} // namespace

// The deleter frees the element only while no parent owns it. The QPointer turns null if a parent
// has already deleted the element, so dropping the last handle after that does nothing.
View::View(Element* element)
    : m_element(element, [alive = QPointer(element)](Element*) {
          if (alive && !alive->parent())
              delete alive.data();
      }) {}

View View::reframed(const std::function<void(Attributes&)>& change) const {
    change(attributes());
    m_element->apply(Effect::Relayout);
    return *this;
}

View View::padding(Live<Insets> insets) const {
    return bound(attributes().padding, std::move(insets), Effect::Relayout);
}

// Equal bounds pin the size: width(40) sets both min and max to 40, and a later minWidth changes
// just the lower one.
View View::width(int width, Qt::Alignment alignment) const {
    return minWidth(width).maxWidth(width, alignment);
}

View View::height(int height, Qt::Alignment alignment) const {
    return minHeight(height).maxHeight(height, alignment);
}

View View::minWidth(int width) const {
    return reframed([&](Attributes& frame) { frame.width.min = width; });
}

View View::minHeight(int height) const {
    return reframed([&](Attributes& frame) { frame.height.min = height; });
}

View View::maxWidth(int width, Qt::Alignment alignment) const {
    return reframed([&](Attributes& frame) {
        frame.width.max = width;
        realign(frame.alignment, alignment, Qt::AlignHorizontal_Mask);
    });
}

View View::maxHeight(int height, Qt::Alignment alignment) const {
    return reframed([&](Attributes& frame) {
        frame.height.max = height;
        realign(frame.alignment, alignment, Qt::AlignVertical_Mask);
    });
}

View View::idealWidth() const {
    return reframed([](Attributes& frame) { frame.width.keepsIdeal = true; });
}

View View::anchor(Qt::Alignment alignment) const {
    return reframed([&](Attributes& frame) { frame.anchor = alignment; });
}

View View::offset(Live<QPointF> offset) const {
    return bound(attributes().offset, std::move(offset), Effect::Relayout);
}

View View::background(Live<QBrush> fill) const {
    return bound(attributes().box.fill, std::move(fill), Effect::Repaint);
}

View View::radius(Live<double> cornerRadius) const {
    return bound(attributes().box.radius, std::move(cornerRadius), Effect::Repaint);
}

View View::border(Live<QColor> color, double lineWidth) const {
    attributes().box.borderWidth = lineWidth;
    return bound(attributes().box.border, std::move(color), Effect::Repaint);
}

View View::clip() const {
    return bound(attributes().clips, Live<bool>(true), Effect::Repaint);
}

View View::shadow(const Shadow& shadow) const {
    new Halo(*m_element, shadow);
    return *this;
}

View View::opacity(Live<double> opacity) const {
    return bound(attributes().opacity, std::move(opacity), Effect::Repaint);
}

View View::scale(Live<double> scale) const {
    return bound(attributes().scale, std::move(scale), Effect::Repaint);
}

View View::font(Live<Font> font) const {
    return bound(attributes().font, std::move(font), Effect::Restyle);
}

View View::color(Live<QColor> color) const {
    return bound(attributes().color, std::move(color), Effect::Repaint);
}

View View::tint(Live<QColor> color) const {
    return bound(attributes().tint, std::move(color), Effect::Repaint);
}

View View::lines(int count, Qt::TextElideMode elision) const {
    return bound(attributes().lineLimit, Live<LineLimit>(LineLimit{count, elision}), Effect::Restyle);
}

// Writes the same field as `lines`, so the later call wins as a whole: lines(2).shrinksTo(0.8)
// leaves one line that may shrink to 0.8.
View View::shrinksTo(double minimumScale) const {
    const LineLimit limit{.count = 1, .minimumScale = minimumScale};
    return bound(attributes().lineLimit, Live<LineLimit>(limit), Effect::Restyle);
}

View View::textAlignment(Qt::Alignment alignment) const {
    return bound(attributes().textAlignment, Live<Qt::Alignment>(alignment), Effect::Repaint);
}

View View::direction(Live<Qt::LayoutDirection> direction) const {
    // Captures a raw pointer, since the element holds this closure: a copy of the handle inside it
    // would keep a parentless element alive for good.
    m_element->track([self = m_element.get(), direction] { self->setLayoutDirection(direction()); });
    return *this;
}

View View::enabled(Live<bool> isEnabled) const {
    m_element->track([self = m_element.get(), isEnabled] {
        const bool enables = isEnabled();
        // A button keeps its own focus while disabled; the focus on a control inside goes to its container, since
        // Qt would move it on to some other control.
        const bool keepsFocus = dynamic_cast<Pressable*>(self) && self->window()->focusWidget() == self;
        // Must precede setEnabled, since Qt moves the focus on as soon as the widget holding it
        // turns disabled.
        if (!enables && !keepsFocus)
            self->releaseFocus();
        self->setEnabled(enables);
    });
    return *this;
}

View View::disabled(Live<bool> isDisabled) const {
    return enabled([isDisabled] { return !isDisabled(); });
}

View View::visible(Live<bool> isVisible) const {
    // The focus inside a view that hides goes to its container, as from one that turns disabled: Qt hands it on as if
    // by Tab, and with the view already out of the order of Tab, that began anew at the top of the window.
    m_element->track([self = m_element.get(), isVisible] {
        if (!isVisible())
            self->releaseFocus();
    });
    return bound(attributes().isVisible, std::move(isVisible), Effect::Relayout);
}

View View::id(const QString& name) const {
    m_element->setObjectName(name);
    return *this;
}

View View::accessibleName(Live<QString> name) const {
    m_element->track([self = m_element.get(), name] {
        // Qt tells a reader of every name it is given, even the one it had.
        const QString wanted = name();
        // Kept for the announcement below, because the two names no longer differ once the new one
        // is set.
        const bool isRenamed = wanted != self->accessibleName();
        if (isRenamed)
            self->setAccessibleName(wanted);
        QWidget* control = self->hostedControl();
        if (control)
            control->setAccessibleName(self->spokenName());
        // A reader speaks the new name of the control it is on, as the only word of a change such as Repeat's mode.
        if (QWidget* focused = control ? control : self; isRenamed && focused->hasFocus())
            tellFocusRenamed(QAccessible::queryAccessibleInterface(focused));
    });
    return *this;
}

View View::accessibleRole(QAccessible::Role role) const {
    attributes().role = role;
    return *this;
}

View View::focusable() const {
    // Tab gives it the focus, but a click does not.
    m_element->setFocusPolicy(Qt::TabFocus);
    return *this;
}

View View::oneTabStop() const {
    attributes().isOneTabStop = true;
    // The keys that the control with the focus leaves come here.
    m_element->handle([group = m_element.get()](QEvent& event) {
        if (event.type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<QKeyEvent&>(event);
        // The keypad flag is masked out so that the keypad's arrows count as plain ones; Ctrl+Down
        // still has a modifier left, gives false and stays available to others.
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && moveFocusWithin(*group, key.key());
    });
    return *this;
}

View View::choiceGroup() const {
    attributes().isChoiceGroup = true;
    return *this;
}

View View::notice(Live<QString> text) const {
    QWidget* told = m_element.get();
    return accessibleRole(QAccessible::Notification).onChange(std::move(text), [told] {
        // False also while an ancestor is hidden, so a text that changes out of sight is not
        // announced.
        if (told->isVisible()) {
            QAccessibleEvent shown(told, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    });
}

View View::keep(std::shared_ptr<const void> state) const {
    m_element->keep(std::move(state));
    return *this;
}

} // namespace ravo
