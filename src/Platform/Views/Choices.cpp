/*
 * Builds the controls that switch something, step a number or choose among options, out of
 * buttons, labels and painted marks. None keeps the chosen value itself: each reads it through a
 * getter and reports a change through a setter or an option's `select`, and the look follows when
 * the value changes. The stepper alone needs an element of its own, to act as one control for the
 * keyboard and for screen readers.
 */
#include "Platform/Views/Choices.h"

#include "Platform/Base/Text.h"
#include "Platform/Views/Accessibility/AccessibleSlider.h"
#include "Platform/Views/Animation.h"
#include "Platform/Views/Button.h"
#include "Platform/Views/Canvas.h"
#include "Platform/Views/Containers.h"
#include "Platform/Views/Label.h"
#include "Platform/Views/Theme.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ravo {
namespace {

using namespace std::chrono_literals;

// `position` runs from 0 for off to 1 for on, with the values between seen during the glide. The
// tint is laid over the track and fades in with it. In a 36 by 20 switch the knob's slot travels
// 16, so at 0.5 it starts at 8, and the knob is a circle 16 across inside it.
void drawSwitch(QPainter& painter, const QRectF& rect, const QColor& tint, double position) {
    drawBox(painter, rect, {.fill = Theme::track, .radius = capsule});
    drawBox(painter, rect, {.fill = faded(tint.darker(120), position), .radius = capsule});
    const QRectF slot(rect.x() + (rect.width() - rect.height()) * position, rect.y(), rect.height(), rect.height());
    const QRectF knob = slot.adjusted(2, 2, -2, -2);
    // The shadow comes before the knob, which then covers the part of it that lies beneath.
    drawShadow(painter, knob, capsule, {black(0.3), 1.5, {0, 0.5}});
    drawBox(painter, knob, {.fill = white(), .radius = capsule});
}

void drawCheck(QPainter& painter, const QRectF& rect, const QColor& tint, bool isOn) {
    if (isOn) {
        drawBox(painter, rect, {.fill = tint, .radius = 4});
        drawSymbol(painter, rect, "checkmark", {10, Weight::Bold}, black(0.85));
    } else {
        drawBox(painter, rect, {.fill = Theme::control, .radius = 4, .border = white(0.28)});
    }
}

// The new value is worked out from the getter at the click, not from what was on when the button
// was built.
View flipButton(View content, const TwoWay<bool>& isOn) {
    return checkableButton(
        std::move(content), isOn.get, [isOn] { isOn.set(!isOn.get()); }, QAccessible::CheckBox)
        .padding(2);
}

// `limit` is the bound in the direction of `step`, and the product is positive only while there is
// room that way. With step -1 and limit 0, a value of 3 gives (0 - 3) * -1 = 3, enabled; a value
// of 0 gives 0, disabled. The click itself does not clamp, so this condition is what keeps the
// value in range.
View stepButton(const QString& symbol, const TwoWay<int>& value, int step, int limit) {
    const View button = iconButton(symbol, [=] { value.set(value.get() + step); })
                            .enabled([=] { return (limit - value.get()) * step > 0; })
                            .font(10, Weight::Bold)
                            .size(24, 22)
                            .radius(7);
    // The stepper takes the focus and the arrow keys for them, as Qt's own spin box is one stop.
    button.element().setFocusPolicy(Qt::NoFocus);
    return button;
}

/// The number and its two buttons, which a screen reader knows as one spin box with a value, as Qt's own.
class Stepper final : public Element, public ValueControl {
public:
    Stepper(TwoWay<int> value, int minimum, int maximum)
        : m_value(std::move(value)), m_minimum(minimum), m_maximum(maximum) {
        attributes().role = QAccessible::SpinBox;
        setFocusPolicy(Qt::TabFocus);
        tellValueChanges(*this, *this);
    }

    // The stepper only points to the buttons and does not own them; they must live as long as it
    // may rename them. Until this is called both pointers are null and `nameButtons` does nothing.
    void setButtons(Element& decrease, Element& increase) {
        m_decrease = &decrease;
        m_increase = &increase;
        nameButtons();
    }

    QString spokenName() const override {
        // The number it shows is its value, not its name.
        return accessibleName().isEmpty() ? objectName() : accessibleName();
    }
    QString spokenValue() const override { return QString::number(m_value.get()); }

    double currentValue() const override { return m_value.get(); }
    Range range() const override { return {double(m_minimum), double(m_maximum), 1}; }
    // The one way in for both a screen reader and the arrow keys, so both are rounded, clamped and
    // refused while disabled alike. With a range of 0 to 10, 7.6 becomes 8, and Up at 10 asks for
    // 11 and sets 10 again. `minimum` must not exceed `maximum`, as `std::clamp` requires.
    void setValueFromReader(double value) override {
        // While disabled, such as the start of auto-numbering while that is off, it takes nothing from a reader.
        if (isEnabled())
            m_value.set(static_cast<int>(std::clamp(std::round(value), double(m_minimum), double(m_maximum))));
    }

protected:
    // An arrow key counts as handled even at a limit; other keys are ignored so that they go on to
    // the parent.
    void keyPressEvent(QKeyEvent* event) override {
        const std::map<int, int> steps{{Qt::Key_Up, 1}, {Qt::Key_Down, -1}};
        if (const auto step = steps.find(event->key()); step != steps.end())
            setValueFromReader(m_value.get() + step->second);
        else
            event->ignore();
    }

    // The names are stored as translated text, so they have to be fetched again when the language
    // changes.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            nameButtons();
        Element::changeEvent(event);
    }

private:
    /// In words, in Qt's own language, which follows the app's.
    void nameButtons() {
        if (m_decrease && m_increase) {
            m_decrease->setAccessibleName(QCoreApplication::translate("QAccessibleActionInterface", "Decrease"));
            m_increase->setAccessibleName(QCoreApplication::translate("QAccessibleActionInterface", "Increase"));
        }
    }

    TwoWay<int> m_value;
    int m_minimum;
    int m_maximum;
    Element* m_decrease = nullptr;
    Element* m_increase = nullptr;
};

// The role stays at its default, `RadioButton`, since a segment is one choice of a group.
View segment(const Option& option) {
    return checkableButton(label(option.title).shrinksTo(0.85), option.isSelected, option.select)
        .color(either(option.isSelected, white(), white(0.72)))
        .padding(6, 3)
        .fillWidth(Align::Center)
        .background(either(option.isSelected, white(0.22), clearColor), 6);
}

} // namespace

View toggle(Live<QString> title, TwoWay<bool> isOn, ControlSize size) {
    const bool isSmall = size == ControlSize::Small;
    // Only the drawing glides: `isOn` changes at once at the click, and the knob catches up over
    // 140 ms.
    const Live<double> position = eased(either(isOn.get, 1.0, 0.0), 140ms);
    const View mark = styledCanvas([position](QPainter& painter, const QRectF& rect, const Element& element) {
        drawSwitch(painter, rect, element.tint(), position());
    });
    const View view =
        flipButton(row({}, label(std::move(title)), mark.size(isSmall ? 28 : 36, isSmall ? 16 : 20)), isOn);
    return isSmall ? view.font(Fonts::subheadline) : view;
}

View checkbox(Live<QString> title, TwoWay<bool> isOn) {
    const View mark = styledCanvas([isOn](QPainter& painter, const QRectF& rect, const Element& element) {
        drawCheck(painter, rect, element.tint(), isOn.get());
    });
    return flipButton(row({.spacing = 7}, mark.size(15, 15), label(std::move(title))), isOn);
}

View stepper(TwoWay<int> value, int minimum, int maximum) {
    // Made before its buttons' row so that it can be told of both buttons, then passed to
    // `containing` as the element around them. Each button gets the bound it moves towards: the
    // minimum for minus, the maximum for plus.
    auto* stepper = new Stepper(value, minimum, maximum);
    const View decrease = stepButton("minus", value, -1, minimum);
    const View increase = stepButton("plus", value, 1, maximum);
    stepper->setButtons(decrease.element(), increase.element());
    return containing(stepper,
        {row({}, label([value] { return formatText("{}", value.get()); }),
            row({.spacing = 0}, decrease, verticalDivider(Theme::outline).height(12), increase)
                .background(Theme::control, 7)
                .border(Theme::outline))});
}

View popUpButton(Live<QString> title, MenuSource source) {
    const View face = row({}, label(std::move(title)).lines(1).fillWidth(),
        icon("chevron.up.chevron.down").font(10, Weight::Bold).color(white(0.72)));
    return menuButton(face, std::move(source))
        .font(12.5)
        .padding(Insets(10, 6, 7, 6))
        .background(Theme::control, 8)
        .border(Theme::outline);
}

View picker(std::vector<Option> options) {
    // Shows the first selected option, or an empty title when none is selected. Both closures hold
    // their own copy of the options, as they run long after this function returns.
    const auto title = [options] {
        const auto selected = std::ranges::find_if(options, [](const Option& option) { return option.isSelected(); });
        return selected == options.end() ? QString() : selected->title();
    };
    // Built afresh at each opening, so titles and the selected mark are those of that moment.
    return popUpButton(title, [options] {
        Menu menu;
        for (const Option& option : options)
            menu.push_back({option.title(), option.select, option.isSelected()});
        return menu;
    });
}

// The radius of 8 less the padding of 2 gives the segments' radius of 6, which keeps the inner and
// outer corners parallel; change these together.
View segmentedPicker(const std::vector<Option>& options) {
    return row({.spacing = 2}, viewsOf(options, segment))
        .font(11.5, Weight::Medium)
        .padding(2)
        .background(white(0.07), 8)
        .border(Theme::outline);
}

} // namespace ravo
