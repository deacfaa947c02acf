#pragma once

class QAccessibleInterface;
class QObject;

// What a screen reader sees of long lists. Main thread only.

namespace ravo {

class CellView;
class LazyColumn;

/// What a screen reader sees of a painted list or grid: a table with a row for every cell, of the columns that the
/// cells name, whose cells are made when the reader asks for them, named from the texts they paint, with their hit
/// areas as their children.
QAccessibleInterface* accessibleCells(CellView* view);
/// After the list has changed, moves the cells that the screen reader holds with their records and tells it of the
/// change once; then tells it which of those in sight have changed their names, whether they are selected or what
/// their parts turn on. Cheap while none of them has been read.
void updateAccessibleCells(CellView& view);

/// What a screen reader sees of a `lazyColumn`, a table of one column with a cell for every row, built or not, and of a
/// row of one that is built. None for any other object.
QAccessibleInterface* accessibleLazyColumn(QObject* object);
/// Tells the screen reader of the rows it holds that have gone.
void updateAccessibleLazyColumn(LazyColumn& column);

} // namespace ravo
