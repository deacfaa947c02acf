#pragma once

#include "Platform/Views/Element.h"

#include <QAccessibleWidget>

namespace ravo {

class Pressable;

/// What a screen reader sees of an element: its role, name, value and state, its shown children, and a press for
/// buttons. Main thread only.
class AccessibleElement : public QAccessibleWidget {
public:
    explicit AccessibleElement(Element* element);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // A hidden child, such as a badge with nothing to count, is not there for the reader either.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    Element& element() const { return static_cast<Element&>(*widget()); }

private:
    Pressable* pressable() const;
    std::vector<QAccessibleInterface*> shownChildren() const;
};

} // namespace ravo
