#pragma once

class QAccessibleInterface;

namespace ravo {

class CellView;

/// What a screen reader sees of a painted list or grid: a list whose items are the cells in sight, named from the
/// texts they paint, with those texts and the cells' hit areas as their children. Main thread only.
QAccessibleInterface* accessibleCells(CellView* view);
/// Tells the screen reader which cells have come into sight, gone, or changed their names, whether they are selected
/// or what their parts turn on. Cheap while none of them has been read.
void updateAccessibleCells(CellView& view);

} // namespace ravo
