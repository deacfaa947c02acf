/*
 * Gives a screen reader a slider's value through Qt's value interface and announces changes,
 * comparing spoken texts but sending the number.
 */
#include "Platform/Views/Accessibility/AccessibleSlider.h"

#include <cmath>
#include <memory>

namespace ravo {

void* AccessibleSlider::interface_cast(QAccessible::InterfaceType type) {
    // The caller casts the void pointer straight back to this interface, so it must already point
    // at that base.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleElement::interface_cast(type);
}

void AccessibleSlider::setCurrentValue(const QVariant& value) {
    bool isNumber = false;
    // A reader may hand over anything; what is not a finite number leaves the value as it was.
    if (const double wanted = value.toDouble(&isNumber); isNumber && std::isfinite(wanted))
        m_control.setValueFromReader(wanted);
}

void tellValueChanges(Element& element, const ValueControl& control) {
    auto told = std::make_shared<std::optional<QString>>();
    element.track([&element, &control, told] {
        const QString shown = element.spokenValue();
        // The first run has nothing to compare with and only records the text. Recording goes on
        // without a reader, so one that starts later hears no stale change.
        if (*told && **told != shown && QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(&element, control.currentValue());
            QAccessible::updateAccessibility(&changed);
        }
        *told = shown;
    });
}

} // namespace ravo
