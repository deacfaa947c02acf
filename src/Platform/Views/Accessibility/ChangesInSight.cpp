#include "Platform/Views/Accessibility/ChangesInSight.h"

#include "Platform/Views/Element.h"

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

/// The view of the kit that the widget is, or that frames it as one of Qt's own controls, as a selectable label.
const Element* elementOf(const QWidget* view) {
    if (const auto* element = dynamic_cast<const Element*>(view))
        return element;
    const auto* frame = view ? dynamic_cast<const Element*>(view->parentWidget()) : nullptr;
    return frame && frame->hostedControl() == view ? frame : nullptr;
}

} // namespace

bool isToldToReaders(const QAccessibleEvent& event) {
    // A reader keeps a view's name, description and state from when it last read them, and learns of a change only
    // as it is told: a toggle changed on a page out of sight was heard as it was once the page showed again.
    const auto* view = qobject_cast<const QWidget*>(event.object());
    switch (event.type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide: {
        // Qt tells of each view inside one that shows or hides, as well as of that one: a page of two hundred views
        // kept a loaded Orca busy for most of a second with them, before it heard the page and while its own keys
        // waited. They come and go with the view around them, which a reader is told of. Qt shows those inside
        // before the view around them has shown, and hides them once it is hidden. A notice is told as it shows.
        const QWidget* parent = view && !view->isWindow() ? view->parentWidget() : nullptr;
        const QAccessibleInterface* told = event.accessibleInterface();
        if (!parent || !told || told->role() == QAccessible::Notification)
            return true;
        if (event.type() == QAccessible::ObjectHide)
            return parent->isVisible();
        const auto* element = dynamic_cast<const Element*>(parent);
        return !element || element->hasShown();
    }
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged: {
        // A view that has never shown is known to no reader, as that of a page being built, whose names are set as it
        // is: the reader reads them as the page comes. Qt's own label tells its new name as its text is set.
        const Element* element = elementOf(view);
        return !element || element->hasEverShown();
    }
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
    return !view || view->isVisible();
}

void tellReadersOnlyChangesInSight() {
    QAccessible::installUpdateHandler(tellInSight);
}

} // namespace ravo
