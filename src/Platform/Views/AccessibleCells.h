#pragma once

class QAccessibleInterface;
class QObject;

// What a screen reader sees of long lists. Main thread only.

namespace ravo {

class CellView;
class LazyColumn;

/// What a screen reader sees of a painted list or grid: a list with an item for every cell, made when the reader asks
/// for it, named from the texts the cell paints, with those texts and the cell's hit areas as its children.
QAccessibleInterface* accessibleCells(CellView* view);
/// Tells the screen reader which cells it holds have gone, and which of those in sight have changed their names,
/// whether they are selected or what their parts turn on. Cheap while none of them has been read.
void updateAccessibleCells(CellView& view);

/// What a screen reader sees of a `lazyColumn`: a list with an item for every row, built or not. None for any other
/// object.
QAccessibleInterface* accessibleLazyColumn(QObject* object);
/// Tells the screen reader of the rows it holds that have gone.
void updateAccessibleLazyColumn(LazyColumn& column);

} // namespace ravo
