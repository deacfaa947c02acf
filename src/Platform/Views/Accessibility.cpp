/*
 * Gives Qt's accessibility layer an interface for each Element it asks about, once the factory is
 * installed. Names, values and states are read from the element at each question, so no copy can
 * go stale. Elements that are also Pressable offer a press action as well.
 */
#include "Platform/Views/Accessibility.h"

#include "Platform/Views/Pressable.h"

#include <QAccessibleWidget>

namespace ravo {
namespace {

class AccessibleElement final : public QAccessibleWidget {
public:
    explicit AccessibleElement(Element* element) : QAccessibleWidget(element, element->attributes().role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return element().spokenName();
        return kind == QAccessible::Value ? element().spokenValue() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // No value means that it cannot be checked at all, while false means checkable but now
        // unchecked.
        const std::optional<bool> isChecked = pressable() ? pressable()->isChecked() : std::nullopt;
        state.checkable = isChecked.has_value();
        state.checked = isChecked.value_or(false);
        return state;
    }

    QStringList actionNames() const override {
        return pressable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Any other action name goes to the base class, even for a pressable element.
        if (pressable() && action == pressAction())
            pressable()->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but an Element.
    Element& element() const { return static_cast<Element&>(*widget()); }
    Pressable* pressable() const { return dynamic_cast<Pressable*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    auto* element = dynamic_cast<Element*>(object);
    // Null leaves the object to Qt's other factories.
    return element ? new AccessibleElement(element) : nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(interfaceFor);
}

} // namespace ravo
