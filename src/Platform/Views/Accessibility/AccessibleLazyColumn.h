#pragma once

class QAccessibleInterface;
class QObject;

namespace ravo {

class LazyColumn;

/// What a screen reader sees of a `lazyColumn`, a table of one column with a cell for every row, built or not, and of a
/// row of one that is built. None for any other object. Main thread only.
QAccessibleInterface* accessibleLazyColumn(QObject* object);
/// Tells the screen reader of the rows it holds that have gone.
void updateAccessibleLazyColumn(LazyColumn& column);

} // namespace ravo
