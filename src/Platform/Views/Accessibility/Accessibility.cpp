#include "Platform/Views/Accessibility/Accessibility.h"

#include "Platform/Views/Accessibility/AccessibleApplication.h"
#include "Platform/Views/Accessibility/AccessibleCellList.h"
#include "Platform/Views/Accessibility/AccessibleElement.h"
#include "Platform/Views/Accessibility/AccessibleField.h"
#include "Platform/Views/Accessibility/AccessibleLazyColumn.h"
#include "Platform/Views/Accessibility/AccessibleSlider.h"
#include "Platform/Views/Accessibility/ChangesInSight.h"
#include "Platform/Views/Accessibility/HeldKeys.h"
#include "Platform/Views/Accessibility/PopupFocus.h"
#include "Platform/Views/Accessibility/TableSelection.h"
#include "Platform/Views/CellView.h"

#include <QApplication>
#include <QLineEdit>

namespace ravo {
namespace {

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (object && object == qApp)
        return new AccessibleApplication;
    if (auto* cells = dynamic_cast<CellView*>(object))
        return accessibleCells(cells);
    if (QAccessibleInterface* column = accessibleLazyColumn(object))
        return column;
    // Every single-line field, the file dialog's too, in place of Qt's own interface, which can hang.
    if (auto* field = qobject_cast<QLineEdit*>(object))
        return new AccessibleField(field);
    auto* element = dynamic_cast<Element*>(object);
    if (auto* slider = dynamic_cast<ValueControl*>(object))
        return new AccessibleSlider(element, *slider);
    return element ? new AccessibleElement(element) : nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(interfaceFor);
    tellReadersOnlyChangesInSight();
    offerTableSelection();
    holdKeysForAReader();
    keepReadersInPopups();
    // As the event loop ends, while the windows that the keys are for are still there.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, dropKeysHeldForAReader);
}

} // namespace ravo
