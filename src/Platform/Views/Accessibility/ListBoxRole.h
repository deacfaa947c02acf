#pragma once

#include <QVariant>

#include <optional>

class QAccessibleInterface;
class QDBusMessage;

namespace ravo {

/// Whether a screen reader knows the object as a list box, the role that the desktop's other toolkit gives a list of
/// rows: a list of the kit's own views whose items hold no control, such as a log's entries. Qt 6.4's bridge has no
/// such role and tells it as a plain list, whose inside Orca walks for the labels around the focus as it presents a
/// control of the page, asking the player of each view over the bus while its own keys wait; a list box it reads by
/// its items, as the focus or its flat review comes to them. Main thread only.
bool isListBox(QAccessibleInterface& object);

/// What a reader on the accessibility bus is answered when the message asks the role of a list box, if it does.
std::optional<QVariant> listBoxRoleAnswer(const QDBusMessage& message);

} // namespace ravo
