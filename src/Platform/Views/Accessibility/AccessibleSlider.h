#pragma once

#include "Platform/Views/Accessibility/AccessibleElement.h"

namespace ravo {

/// A control with a value in a range, which a screen reader reads and sets. Main thread only.
class ValueControl {
public:
    struct Range {
        double minimum;
        double maximum;
        /// What one arrow key moves it by.
        double step;
    };

    virtual ~ValueControl() = default;
    /// What it shows now, also while it is dragged.
    virtual double currentValue() const = 0;
    virtual Range range() const = 0;
    /// As a key press would: snapped, within the range, and committed.
    virtual void setValueFromReader(double value) = 0;
};

/// Tells a screen reader of the control's new value whenever its element's spoken value changes, whatever moved it: a
/// key, the pointer or the model.
void tellValueChanges(Element& element, const ValueControl& control);

/// What a screen reader sees of a slider: an element that also has a value. Main thread only.
class AccessibleSlider final : public AccessibleElement, public QAccessibleValueInterface {
public:
    AccessibleSlider(Element* element, ValueControl& control) : AccessibleElement(element), m_control(control) {}

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override { return m_control.currentValue(); }
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override { return m_control.range().maximum; }
    QVariant minimumValue() const override { return m_control.range().minimum; }
    QVariant minimumStepSize() const override { return m_control.range().step; }

private:
    ValueControl& m_control;
};

} // namespace ravo
