#pragma once

class QAccessibleInterface;

namespace ravo {

class CellView;

/// What a screen reader sees of a painted list or grid: a list with an item for every cell, made when the reader asks
/// for it, named from the texts the cell paints, with those texts and the cell's hit areas as its children. Main
/// thread only.
QAccessibleInterface* accessibleCells(CellView* view);
/// Tells the screen reader which cells it holds have gone, and which of those in sight have changed their names,
/// whether they are selected or what their parts turn on. Cheap while none of them has been read.
void updateAccessibleCells(CellView& view);

} // namespace ravo
