#pragma once

#include "Platform/Views/Accessibility/CellPart.h"

class QAccessibleInterface;

namespace ravo {

class CellPiece;
class CellView;

/// What a screen reader sees of a painted list or grid: a table with a row for every cell, of the columns that the
/// cells name, whose cells are made when the reader asks for them, named from the texts they paint, with their hit
/// areas as their children. Main thread only.
QAccessibleInterface* accessibleCells(CellView* view);
/// After the list has changed, moves the cells that the screen reader holds with their records and tells it of the
/// change once; then tells it which of those in sight have changed their names, whether they are selected or what
/// their parts turn on. Cheap while none of them has been read.
void updateAccessibleCells(CellView& view);

/// The title of the table's column, if its columns have titles.
QAccessibleInterface* columnHeaderOf(QAccessibleInterface* table, int column);
/// Whether the table holds the cell where it is: a cell whose record has gone may wait a while to be deleted.
bool holdsCell(QAccessibleInterface* table, const CellPiece& cell);
/// The parts made so far of one of the table's cells, made now if `make`: the table keeps them for the few cells that
/// a reader has asked for parts of, rather than room for them in each of the 600,000 that it may hold.
CellParts* partsOf(QAccessibleInterface* table, const CellPiece& cell, bool make = false);

} // namespace ravo
