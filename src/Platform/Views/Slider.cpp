/*
 * Draws a slider and turns pointer, keyboard, wheel and screen reader input into changes of one
 * bound number. A drag writes both `m_dragged` and `m_value` and leaves `onCommit` to `endDrag()`,
 * while the other inputs go through `nudge()`, which sets and commits at once. Both paths pass
 * through `snapped()`. Painting reads `currentValue()`, so during a drag the knob keeps to the
 * dragged value whatever the bound one does. Pointer and paint share the line from `travel()`,
 * which keeps the default knob under the cursor.
 */
#include "Platform/Views/Slider.h"

#include "Platform/Base/Text.h"
#include "Platform/Views/Accessibility/AccessibleSlider.h"
#include "Platform/Views/Theme.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace ravo {
namespace {

constexpr int thickness = 18;
constexpr int idealLength = 100;
constexpr double knobDiameter = 13;
constexpr double trackThickness = 4;

class Slider final : public Element, public ValueControl {
public:
    Slider(TwoWay<double> value, SliderOptions options) : m_value(std::move(value)), m_options(std::move(options)) {
        attributes().role = QAccessible::Slider;
        setFocusPolicy(Qt::TabFocus);
        // Makes Qt repaint when the pointer enters or leaves, which the larger knob in
        // `drawTrackAndKnob()` depends on.
        setAttribute(Qt::WA_Hover);
        // Once the words beside it change, so that a reader on the position of a playing track hears each second once,
        // not every tick of the clock.
        tellValueChanges(*this, *this);
    }

    QString spokenValue() const override {
        const double shown = currentValue();
        return m_options.valueText ? m_options.valueText(shown) : formatText("{:g}", shown);
    }

    double currentValue() const override { return m_dragged.get().value_or(m_value.get()); }
    Range range() const override { return {m_options.minimum(), m_options.maximum(), keyStep()}; }
    void setValueFromReader(double value) override {
        // A disabled slider, such as the position with nothing to play, takes nothing from a reader either.
        if (isEnabled())
            nudge(value - m_value.get());
    }

    void drag(const Drag& drag) {
        const QLineF line = travel(contentRect());
        const QPointF along = line.p2() - line.p1();
        // Projects the pointer onto the line, so movement across it changes nothing. With content
        // 100 wide the line runs from 9 to 91, and x = 50 gives 41 / 82 = 0.5. The divisor is at
        // least 1 for a line without length; fractions outside 0 to 1 are left to `snapped()`.
        const double fraction =
            QPointF::dotProduct(drag.position - line.p1(), along) / std::max(QPointF::dotProduct(along, along), 1.0);
        m_dragged.set(snapped(m_options.minimum() + fraction * span()));
        m_value.set(*m_dragged.get());
        if (drag.hasEnded)
            endDrag();
    }

protected:
    Extent contentWidths() const override { return extent(Qt::Horizontal); }
    Extent contentHeights(int) const override { return extent(Qt::Vertical); }

    void paintContent(QPainter& painter, const QRect& content) override {
        const double ratio = (currentValue() - m_options.minimum()) / span();
        // With an empty range, a value at the minimum gives 0 / 0; that NaN fails `> 0` and is
        // painted as 0.
        const double fraction = ratio > 0 ? std::min(ratio, 1.0) : 0;
        if (m_options.paint)
            m_options.paint(painter, content, fraction, m_dragged.get().has_value());
        else
            drawTrackAndKnob(painter, travel(content), fraction);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const std::map<int, double> distances{
            {Qt::Key_Right, keyStep()},
            {Qt::Key_Up, keyStep()},
            {Qt::Key_Left, -keyStep()},
            {Qt::Key_Down, -keyStep()},
            {Qt::Key_PageUp, 4 * keyStep()},
            {Qt::Key_PageDown, -4 * keyStep()},
            {Qt::Key_End, span()},
            {Qt::Key_Home, -span()},
        };
        if (const auto distance = distances.find(event->key()); distance != distances.end())
            nudge(distance->second);
        else
            event->ignore();
    }

    void wheelEvent(QWheelEvent* event) override {
        if (!m_options.takesWheel)
            return event->ignore();
        // The angle adds up across events, since fine wheels send parts of a notch. Three turns of
        // 50 make 150: one notch of 120, with 30 kept for the next event.
        m_wheelAngle += event->angleDelta().y() - event->angleDelta().x();
        const int notches = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
        m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            nudge(notches * keyStep());
    }

    // A slider that is disabled or hidden under the pointer never sees the release.
    void changeEvent(QEvent*) override {
        if (!isEnabled())
            endDrag();
    }
    void hideEvent(QHideEvent*) override { endDrag(); }

private:
    double span() const { return m_options.maximum() - m_options.minimum(); }

    // With neither step set, a range of 0 to 1 gives 0.05, and Page Up then moves by 0.2.
    double keyStep() const {
        if (m_options.keyStep > 0)
            return m_options.keyStep;
        return m_options.step > 0 ? m_options.step : span() / 20;
    }

    // Steps count from the minimum, not from zero: with minimum 1 and step 2, 4.2 becomes 5.
    // Clamping comes last because rounding can overshoot: in 0 to 10 with step 4, 10 rounds to 12
    // and is brought back to 10.
    double snapped(double value) const {
        const double minimum = m_options.minimum();
        if (m_options.step > 0)
            value = minimum + std::round((value - minimum) / m_options.step) * m_options.step;
        return std::max(minimum, std::min(value, m_options.maximum()));
    }

    void commit(double value) {
        if (m_options.onCommit)
            m_options.onCommit(value);
    }

    void nudge(double distance) {
        const double value = snapped(m_value.get() + distance);
        m_value.set(value);
        commit(value);
    }

    // Does nothing without a drag, so release, disabling and hiding may all call it. The drag is
    // cleared before the commit, so a callback that hides the slider does not commit a second
    // time.
    void endDrag() {
        if (const std::optional<double> value = m_dragged.get()) {
            m_dragged.set(std::nullopt);
            commit(*value);
        }
    }

    Extent extent(Qt::Orientation axis) const {
        return axis == m_options.orientation ? Extent{thickness, idealLength, unbounded} : Extent::exactly(thickness);
    }

    /// From the minimum's position to the maximum's.
    QLineF travel(const QRectF& rect) const {
        // The inset of 9 holds the active knob's radius of 7.5 and leaves 1.5 around it.
        const double inset = m_options.paint ? 0 : thickness / 2;
        if (m_options.orientation == Qt::Horizontal)
            return {rect.left() + inset, rect.center().y(), rect.right() - inset, rect.center().y()};
        // Runs upwards from the bottom, so a vertical slider has its minimum there.
        return {rect.center().x(), rect.bottom() - inset, rect.center().x(), rect.top() + inset};
    }

    void drawTrackAndKnob(QPainter& painter, const QLineF& line, double fraction) const {
        const QPointF center = line.pointAt(fraction);
        painter.setPen(QPen(Theme::track, trackThickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line);
        painter.setPen(QPen(tint(), trackThickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line.p1(), center);

        const bool isActive = isEnabled() && (underMouse() || m_dragged.get());
        const double diameter = knobDiameter + (isActive ? 2 : 0);
        const QRectF knob(center - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter));
        drawShadow(painter, knob, capsule, {black(0.35), 1.5, {0, 0.5}});
        drawBox(painter, knob, {.fill = white(), .radius = capsule});
    }

    TwoWay<double> m_value;
    SliderOptions m_options;
    // Has a value exactly while a drag is under way.
    Observable<std::optional<double>> m_dragged;
    int m_wheelAngle = 0;
};

} // namespace

View slider(TwoWay<double> value, SliderOptions options) {
    auto* element = new Slider(std::move(value), std::move(options));
    return View(element).onDrag([element](const Drag& drag) { element->drag(drag); });
}

} // namespace ravo
