#pragma once

#include "Platform/Views/Accessibility/AccessibleRows.h"
#include "Platform/Views/CellView.h"

#include <cstdint>

// What the objects that a screen reader holds of a painted list's cell have in common. Main thread only.

namespace ravo {

/// Which of a cell's columns holds what it paints at the rectangle: the last that begins before its middle. Where the
/// painting gives no places for the columns, the first.
inline int columnOf(const CellView::Content& shown, const QRectF& rect, int columnCount) {
    if (static_cast<int>(shown.columns.size()) != columnCount)
        return 0;
    int found = 0;
    for (int candidate = 1; candidate < columnCount; ++candidate) {
        if (shown.columns[candidate].left() <= rect.center().x())
            found = candidate;
    }
    return found;
}

/// The places among a cell's hit areas of those that lie in one of its columns.
inline std::vector<int> hitAreasInColumn(const CellView::Content& shown, int column, int columnCount) {
    std::vector<int> areas;
    for (size_t area = 0; area < shown.hitAreas.size(); ++area) {
        if (columnOf(shown, shown.hitAreas[area].rect, columnCount) == column)
            areas.push_back(static_cast<int>(area));
    }
    return areas;
}

/// What a reader hears a hit area called.
inline QString spokenNameOf(const HitArea& area) {
    return !area.accessibleName.isEmpty() ? area.accessibleName : area.tooltip;
}

/// What the table's cells and their parts have in common: they belong to one column of one cell of a view, and are
/// not widgets.
class CellPiece : public AccessibleRowPiece {
public:
    CellPiece(CellView* view, int index, int column)
        : m_column(static_cast<std::int16_t>(column)), m_index(index), m_view(view) {}

    int index() const { return m_index; }
    int column() const { return m_column; }
    /// Its record now shows in another row.
    virtual void moveTo(int index) { m_index = index; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    bool exists() const override { return cellExists(); }
    bool cellExists() const { return m_view && m_index < m_view->count(); }

    QRect onScreen(const QRectF& rect) const {
        return m_view ? QRect(m_view->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize()) : QRect();
    }

    /// As last painted for the reader: it asks many questions in a row, and each would paint the cell again.
    const CellView::Content& content() const {
        static const CellView::Content none;
        return cellExists() ? m_view->shownContentOf(m_index) : none;
    }

    /// The places among all the cell's hit areas of those in this column.
    std::vector<int> hitAreasIn(const CellView::Content& shown) const {
        return m_view ? hitAreasInColumn(shown, m_column, m_view->columnCount()) : std::vector<int>();
    }

    // In this order, which packs them beside what the base holds: a reader may hold 600,000 cells.
    std::int16_t m_column;
    int m_index;
    /// Which outlives it: the view's table deletes its cells, their parts and its column headers as it goes, and Qt
    /// deletes the table as the view goes.
    CellView* m_view;
};

} // namespace ravo
