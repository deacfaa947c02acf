#pragma once

class QAccessibleInterface;
class QObject;

namespace ravo {

/// What a screen reader sees of a `lazyColumn`: a list with an item for every row, built or not. None for any other
/// object. Main thread only.
QAccessibleInterface* accessibleLazyColumn(QObject* object);

} // namespace ravo
