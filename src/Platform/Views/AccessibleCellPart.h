#pragma once

#include "Platform/Base/MainThread.h"
#include "Platform/Views/AccessibleRows.h"
#include "Platform/Views/CellView.h"

#include <QPointer>

#include <optional>

// What a screen reader sees of a part of a painted list's cell that takes clicks of its own. Main thread only.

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

/// What the table's cells and their parts have in common: they belong to one column of one cell of a view, and are
/// not widgets.
class CellPiece : public AccessibleRowPiece {
public:
    CellPiece(CellView* view, int index, int column) : m_view(view), m_index(index), m_column(column) {}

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

    QPointer<CellView> m_view;
    int m_index;
    int m_column;
};

/// A part of a cell that takes clicks of its own, in one of its columns.
class CellPart final : public AccessibleLeaf<CellPiece>, public QAccessibleActionInterface {
public:
    CellPart(CellView* view, int index, int column, int part, QAccessibleInterface* cell)
        : AccessibleLeaf(view, index, column), m_part(part), m_cell(cell) {}

    int part() const { return m_part; }
    QAccessibleInterface* parent() const override { return m_cell; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        m_spokenName = nameIn(content());
        return *m_spokenName;
    }

    /// What it is called in what the cell shows.
    QString nameIn(const CellView::Content& shown) const {
        const HitArea* area = hitArea(shown);
        return !area ? QString() : !area->accessibleName.isEmpty() ? area->accessibleName : area->tooltip;
    }

    /// The name last read, if it has been.
    const std::optional<QString>& spokenName() const { return m_spokenName; }

    QRect rect() const override {
        const HitArea* area = hitArea(content());
        return area ? onScreen(area->rect) : QRect();
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override {
        QAccessible::State state;
        const CellView::Content& shown = content();
        const HitArea* area = hitArea(shown);
        state.checkable = area && area->isChecked;
        state.checked = isOnIn(shown);
        // As its row: a reader takes a part that is not marked so for one in sight.
        state.offscreen = area && cellExists() && !m_view->rect().intersects(area->rect.toAlignedRect());
        if (state.checkable)
            m_toldOn = isOnIn(shown);
        return state;
    }

    /// Whether it is turned on in what the cell shows.
    bool isOnIn(const CellView::Content& shown) const {
        const HitArea* area = hitArea(shown);
        return area && area->isChecked.value_or(false);
    }

    /// Whether it turns something on or off in what the cell shows.
    bool isSwitchIn(const CellView::Content& shown) const {
        const HitArea* area = hitArea(shown);
        return area && area->isChecked;
    }

    /// Whether it was on when its state was last read, if it can be turned on and has been read.
    const std::optional<bool>& toldOn() const { return m_toldOn; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return hitArea(content()) ? QStringList{pressAction()} : QStringList(); }

    void doAction(const QString& action) override {
        // The area as it is now, as a click sees it. The content must outlive the pointer into it.
        const CellView::Content shown = cellExists() ? m_view->contentOf(m_index) : CellView::Content();
        if (const HitArea* area = hitArea(shown); area && area->action && action == pressAction())
            postToMainThread([action = area->action] { action(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    bool exists() const override { return cellExists() && m_cell->isValid() && hitArea(content()); }

private:
    /// None if its column has fewer hit areas now.
    const HitArea* hitArea(const CellView::Content& shown) const {
        const std::vector<int> areas = hitAreasIn(shown);
        return m_part < static_cast<int>(areas.size()) ? &shown.hitAreas[areas[m_part]] : nullptr;
    }

    int m_part;
    /// Which deletes it before it goes itself.
    QAccessibleInterface* m_cell;
    mutable std::optional<QString> m_spokenName;
    mutable std::optional<bool> m_toldOn;
};

} // namespace ravo
