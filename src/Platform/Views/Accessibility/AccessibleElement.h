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

    // A hidden child, such as a badge with nothing to count, is not there for the reader either, nor is a plain panel
    // with nothing shown inside, nor what a button shows, which is its name, unless it shows more than a name of its
    // own says or holds a control.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    Element& element() const { return static_cast<Element&>(*widget()); }

private:
    Pressable* pressable() const;
    std::vector<QAccessibleInterface*> readableChildren() const;
};

/// Whether the view is a nameless panel that a reader cannot focus or press, which is there for it only while some
/// child shows inside.
bool isPlainPanel(const QWidget& view);

/// Tells a reader that the view, not a window, showed or hid, and so did the plain panel around it when it was the
/// first child to show there or the last to hide. Main thread only.
void tellShownOrHidden(QWidget& view, bool isShown);

} // namespace ravo
