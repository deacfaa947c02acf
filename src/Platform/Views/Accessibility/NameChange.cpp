#include "Platform/Views/Accessibility/NameChange.h"

#include "Platform/Views/Accessibility/BridgeEvent.h"

#include <QAccessible>

namespace ravo {

/// Qt 6.4's bridge to the accessibility bus tells of a new name with the object itself where the name belongs, so a
/// reader that speaks the name it is given, as Orca does for the control it is on, says nothing: Repeat's new mode,
/// which is in its name alone, went unheard. This tells it once more as the bus has it, from the object the reader
/// knows.
void tellFocusRenamed(QAccessibleInterface* control) {
    if (!control || !QAccessible::isActive())
        return;
    sendBridgeEvent(*control, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"),
        QStringLiteral("accessible-name"), control->text(QAccessible::Name));
}

} // namespace ravo
