#pragma once

#include <QVariant>

#include <optional>

class QAccessibleInterface;
class QDBusMessage;

// Roles that the desktop's other toolkit gives and Qt 6.4's bridge to the accessibility bus has not. Orca presents a
// control of a page with the labels that it finds around it, walking the page's inside and asking the player of each
// view over the bus while its own keys wait; it walks neither a list box nor a scroll pane, which it reads by what is
// inside as the focus or its flat review comes there. Main thread only.

namespace ravo {

/// Whether a screen reader knows the object as a list box: a list of the kit's own views whose items hold no control,
/// such as a log's entries. The bridge tells it as a plain list, whose inside Orca walks.
bool isListBox(QAccessibleInterface& object);

/// Whether a screen reader knows the object as a scroll pane: the views that `scroll` moves, such as a page's cards.
/// The bridge tells it as a plain panel, whose inside Orca walks.
bool isScrollPane(QAccessibleInterface& object);

/// What a reader on the accessibility bus is answered when the message asks the role of such an object, if it does.
std::optional<QVariant> busRoleAnswer(QAccessibleInterface& object, const QDBusMessage& message);

} // namespace ravo
