#include "Platform/Views/Accessibility/ChangesInSight.h"

#include <QAccessible>
#include <QWidget>

namespace ravo {
namespace {

void tellInSight(QAccessibleEvent* event) {
    // Qt 6.4's bridge drops a table's model change, and Qt has already handed it to the table before this is asked.
    if (!QAccessible::isActive() || event->type() == QAccessible::TableModelChanged || !isToldToReaders(*event))
        return;
    // Qt hands an event to its bridge only while no handler stands before it.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellInSight);
}

} // namespace

bool isToldToReaders(const QAccessibleEvent& event) {
    // A reader keeps a view's name, description and state from when it last read them, and learns of a change only
    // as it is told: a toggle changed on a page out of sight was heard as it was once the page showed again.
    switch (event.type()) {
    case QAccessible::ValueChanged:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
    case QAccessible::LocationChanged:
        break;
    default:
        return true;
    }
    const auto* view = qobject_cast<const QWidget*>(event.object());
    return !view || view->isVisible();
}

void tellReadersOnlyChangesInSight() {
    QAccessible::installUpdateHandler(tellInSight);
}

} // namespace ravo
