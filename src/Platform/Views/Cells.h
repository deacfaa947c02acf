#pragma once

#include "Platform/Views/View.h"

// Lists and grids of any length whose cells are painted: there is no widget per cell. Main thread only.

namespace ravo {

/// A part of a cell that takes clicks of its own.
struct HitArea {
    QString name;
    QRectF rect;
    Action action;
    QString tooltip = {};
    /// What a screen reader calls it, if not its tooltip.
    QString accessibleName = {};
    /// For an area that turns something on or off.
    std::optional<bool> isChecked = {};
};

/// One cell while it is being painted.
struct Cell {
    /// Returns whether the pointer is over the area.
    bool addHitArea(HitArea area);
    bool isHovered() const { return pointer.has_value(); }

    QPainter& painter;
    QRectF rect;
    int index;
    std::optional<QPointF> pointer = {};
    std::vector<HitArea> hitAreas = {};
    /// Where the columns that `Cells::columns` names lie in this cell, in their order: a screen reader reads each as
    /// one of the row's cells, with the texts and hit areas inside it.
    std::vector<QRectF> columns = {};
};

/// What `count` and `paint` read is tracked. At a click `paint` is run once more, off screen, to learn the cell's hit
/// areas, so their actions always see the list as it is then.
struct Cells {
    Live<int> count;
    std::function<void(Cell&)> paint;
    std::function<void(int index, Qt::KeyboardModifiers)> onClick = {};
    /// Its first click has been reported to `onClick`.
    std::function<void(int index)> onDoubleClick = {};
    std::function<Menu(int index)> menu = {};
    /// For a screen reader, which cannot see the selection that `paint` shows.
    std::function<bool(int index)> isSelected = {};
    /// The titles of the columns that `paint` cuts a cell into, as the header above the list shows them: a screen
    /// reader knows the list as a table of these columns. None makes the whole cell its one column.
    std::vector<Live<QString>> columns = {};
    /// What stands for the record that a cell shows, such as a track's id, so that what a screen reader holds of a
    /// cell follows its record when the list changes. Where a record shows twice, each keeps its turn among its
    /// showings. None keys the cells by their places.
    std::function<QByteArray(int index)> key = {};
};

struct ListOptions {
    int rowHeight = 48;
    int spacing = 0;
    Insets padding = {};
};

/// As many columns as fit.
struct AdaptiveGridOptions {
    int minCellWidth = 1;
    int maxCellWidth = unbounded;
    std::function<int(int cellWidth)> cellHeight = {};
    int spacing = 8;
    int rowSpacing = 8;
    Insets padding = {};
};

View lazyList(const ListOptions& options, Cells cells);
View lazyGrid(const AdaptiveGridOptions& options, Cells cells);

} // namespace ravo
