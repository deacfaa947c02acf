#include "Platform/Views/Accessibility/AccessibleCellList.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Accessibility/AccessibleElement.h"
#include "Platform/Views/Accessibility/CellItem.h"
#include "Platform/Views/Accessibility/ColumnHeader.h"
#include "Platform/Views/Accessibility/TableReset.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace ravo {
namespace {

/// A table as long as its model, of the columns that its cells name, whose cells are made only when a reader asks for
/// them, and live until their records are no longer in the model or the list goes. A reader asks the table how many
/// rows it has rather than counting them, as it must count a list's items. A cell follows its record (`Cells::key`)
/// to wherever the list shows it after a change; without keys, it keeps its place.
class AccessibleCellList final : public AccessibleElement, public QAccessibleTableInterface {
public:
    explicit AccessibleCellList(CellView* view) : AccessibleElement(view), m_count(lengthOf(*view)) {}

    ~AccessibleCellList() override {
        for (const QAccessible::Id header : m_headers)
            QAccessible::deleteAccessibleInterface(header);
        for (const QAccessible::Id cell : m_gone)
            QAccessible::deleteAccessibleInterface(cell);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : AccessibleElement::interface_cast(type);
    }

    // Only the cells, row by row, as in the platform's own tables: a reader takes a cell's place among them for its
    // row and column. The scroll bar has nothing to tell it.
    int childCount() const override { return catchUp().count() * columns(); }

    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? item(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellItem*>(child);
        const int place = cell ? cell->index() * columns() + cell->column() : -1;
        return cell && m_items.holds(cell, place) && cell->index() < view().count() ? place : -1;
    }

    /// The cell at a point of the table, or anywhere else inside it the nearest cell in sight: in its margins, the
    /// gaps between its rows and below its last row. A reader finds the rows in sight by the cells at the table's
    /// corners, where a list shows its padding, and Orca, finding no cell at a point inside the table, looks for one
    /// among all its children, every cell of every row, which at 100,000 tracks it never ends. Outside the table there
    /// is none.
    QAccessibleInterface* childAt(int x, int y) const override {
        const Walk walk(*this);
        const QPoint point = view().mapFromGlobal(QPoint(x, y));
        const auto [first, end] = view().cellsInSight();
        if (first == end || !view().rect().contains(point))
            return nullptr;
        int index = first;
        for (int each = first + 1; each < end; ++each) {
            if (distanceSquared(view().cellRect(each), point) < distanceSquared(view().cellRect(index), point))
                index = each;
        }
        // The last column that holds the point across, as a column's painting may reach into the next one's.
        int column = 0;
        int nearest = distanceAcross(cellAt(index, 0)->rect(), x);
        for (int each = 1; each < columns(); ++each) {
            const int distance = distanceAcross(cellAt(index, each)->rect(), x);
            if (distance < nearest || distance == 0) {
                column = each;
                nearest = distance;
            }
        }
        return cellAt(index, column);
    }

    // The table, as a reader asks of it.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 && row < rowCount() && column >= 0 && column < columns() ? item(row * columns() + column)
                                                                                 : nullptr;
    }

    QString columnDescription(int column) const override {
        const QAccessibleInterface* header = columnHeader(column);
        return header ? header->text(QAccessible::Name) : QString();
    }

    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return columns(); }
    int rowCount() const override { return catchUp().count(); }
    int selectedCellCount() const override { return selectedRowCount() * columns(); }

    QList<QAccessibleInterface*> selectedCells() const override {
        const Walk walk(*this);
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) {
            for (int column = 0; column < columns(); ++column)
                cells << cellAt(row, column);
        }
        return cells;
    }

    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedColumns() const override { return {}; }

    QList<int> selectedRows() const override {
        const Walk walk(*this);
        QList<int> rows;
        for (int row = 0, count = rowCount(); view().cells().isSelected && row < count; ++row) {
            if (view().cells().isSelected(row))
                rows << row;
        }
        return rows;
    }

    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return row >= 0 && row < rowCount() && CellItem::isRowSelected(&view(), row);
    }

    /// As a click on it does, on the next turn of the event loop, on its record.
    bool selectRow(int row) override {
        if (!view().cells().onClick || row < 0 || row >= rowCount())
            return false;
        item(row * columns())->actSoon([](CellView& view, int index) { view.click(index); });
        return true;
    }

    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    CellParts* parts(const CellPiece& cell, bool make) {
        // As most often, where a cell moves or is told of changes.
        if (m_parts.empty() && !make)
            return nullptr;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<CellPiece*>(&cell));
        if (const auto found = m_parts.find(id); found != m_parts.end())
            return &found->second;
        return make ? &m_parts.try_emplace(id).first->second : nullptr;
    }

    bool holds(const CellPiece& cell) const {
        catchUp();
        return m_items.holds(&cell, cell.index() * columns() + cell.column());
    }

    /// None where the columns have no titles.
    QAccessibleInterface* columnHeader(int column) const {
        const auto titled = static_cast<int>(view().cells().columns.size());
        if (column < 0 || column >= titled)
            return nullptr;
        if (m_headers.empty()) {
            for (int each = 0; each < titled; ++each)
                m_headers.push_back(QAccessible::registerAccessibleInterface(new ColumnHeader(&view(), 0, each)));
        }
        return QAccessible::accessibleInterface(m_headers[column]);
    }

    void update() {
        const Walk walk(*this);
        // What a reader has read of the rows in sight may have changed. Those out of sight are checked when they
        // come back, so a frame costs the same however many rows the reader has asked for.
        const auto [first, end] = view().cellsInSight();
        m_items.forEachIn(first * columns(), end * columns(), [](CellItem& cell) {
            // Only a name that has been read can have changed for the reader.
            if (cell.takeRename()) {
                QAccessibleEvent renamed(&cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
            // The switch that a column holds alone, which the reader reads as the cell's own. Before the selection,
            // whose reading reads it too.
            if (cell.takeToggle()) {
                QAccessible::State toggled;
                toggled.checked = true;
                QAccessibleStateChangeEvent changed(&cell, toggled);
                QAccessible::updateAccessibility(&changed);
            }
            // Likewise the selection, which a click or the reader's own "Select" changes.
            if (const auto told = cell.toldSelected(); told && cell.state().selected != *told) {
                QAccessibleEvent changed(&cell, *told ? QAccessible::SelectionRemove : QAccessible::SelectionAdd);
                QAccessible::updateAccessibility(&changed);
            }
            cell.tellChangedParts();
        });
    }

private:
    /// It is made at the first event that its view tells, which may be inside a binding that must not follow the
    /// list's length.
    static int lengthOf(const CellView& view) {
        const UntrackedScope untracked;
        return view.count();
    }

    CellView& view() const { return static_cast<CellView&>(element()); }

    static int distanceAcross(const QRect& rect, int x) { return std::max({rect.left() - x, x - rect.right(), 0}); }

    static qint64 distanceSquared(const QRect& rect, QPoint point) {
        const qint64 across = distanceAcross(rect, point.x());
        const qint64 down = std::max({rect.top() - point.y(), point.y() - rect.bottom(), 0});
        return across * across + down * down;
    }

    /// Follows a change of the list that the view has not yet had a turn to tell, for the reader's question: until
    /// then, a cell it holds would answer for the record that took its place, and the reader would keep that name. Its
    /// question may come in the same turn as the change, before the bindings that see it have run. Returns the view.
    CellView& catchUp() const {
        if (m_isWalking)
            return view();
        // Not inside one, which would see the others half run: the reader is then told of what this one changes.
        if (!Binding::isRunning())
            Binding::runPending();
        if (view().takeListChange()) {
            const UntrackedScope untracked;
            const_cast<AccessibleCellList*>(this)->followRecords();
        }
        return view();
    }
    int columns() const { return view().columnCount(); }

    /// Catches up once, then walks the cells as they are.
    class Walk {
    public:
        explicit Walk(const AccessibleCellList& list) : m_walking((list.catchUp(), list.m_isWalking), true) {}

    private:
        QScopedValueRollback<bool> m_walking;
    };

    CellItem* item(int place) const {
        catchUp();
        // The records that the rows show now, for the cells made to follow them.
        if (m_items.isEmpty() && m_keys.empty())
            m_keys = view().keyHashes();
        return m_items.at(place, [&] { return new CellItem(&view(), place / columns(), place % columns()); });
    }

    /// After the list has changed, the cells that a reader holds move with their records, and those whose records
    /// have gone are no longer found. A reader hears of it all as one change of the whole table, however many rows
    /// came, went or moved, and before any cell it holds turns defunct: told of each, it would hear a search through
    /// 100,000 tracks 100,000 times. The work grows with the rows that stay, not with those that went.
    void followRecords() {
        const QScopedValueRollback walking(m_isWalking, true);
        const int count = view().count();
        std::vector<std::size_t> keys = m_items.isEmpty() ? std::vector<std::size_t>() : view().keyHashes();
        const std::vector<int> rowNow = m_items.isEmpty() ? std::vector<int>() : rowsNowIn(keys);
        bool hasMoved = count != m_count;
        for (int row = 0; row < static_cast<int>(rowNow.size()) && !hasMoved; ++row)
            hasMoved = rowNow[row] != row;
        m_count = count;
        m_keys = std::move(keys);
        if (!hasMoved)
            return;
        tellTableReset(this);
        const int width = columns();
        AccessibleRows<CellItem> held = m_items.takeAll();
        for (int row = 0; row < static_cast<int>(rowNow.size()); ++row) {
            if (rowNow[row] < 0)
                continue;
            for (int column = 0; column < width; ++column) {
                if (const QAccessible::Id cell = held.take(row * width + column)) {
                    static_cast<CellItem*>(QAccessible::accessibleInterface(cell))->moveTo(rowNow[row]);
                    m_items.put(rowNow[row] * width + column, cell);
                }
            }
        }
        if (m_items.isEmpty())
            m_keys = {};
        std::ranges::copy(held.takeIds(), std::back_inserter(m_gone));
        burySoon();
    }

    /// Deletes the cells that went, a share in each turn of the event loop: a reader that has read 100,000 rows holds
    /// 600,000 cells, too many to delete in one turn.
    void burySoon() {
        if (m_gone.empty() || std::exchange(m_isBurying, true))
            return;
        QMetaObject::invokeMethod(
            &view(),
            [view = QPointer(&view())] {
                auto* list =
                    view ? dynamic_cast<AccessibleCellList*>(QAccessible::queryAccessibleInterface(view)) : nullptr;
                if (!list)
                    return;
                list->m_isBurying = false;
                std::vector<QAccessible::Id>& cells = list->m_gone;
                for (int share = 0; share < 20'000 && !cells.empty(); ++share) {
                    list->m_parts.erase(cells.back());
                    QAccessible::deleteAccessibleInterface(cells.back());
                    cells.pop_back();
                }
                if (cells.empty())
                    cells = {};
                list->burySoon();
            },
            Qt::QueuedConnection);
    }

    /// Where each row shows its record now, by the row it was, or -1 where it no longer does: the same turn among the
    /// rows with that key. Without keys, a row stays where it is while the list is long enough.
    std::vector<int> rowsNowIn(const std::vector<std::size_t>& keys) const {
        std::vector<int> rowNow(m_count, -1);
        if (keys.empty() || m_keys.size() != rowNow.size()) {
            for (int row = 0; row < m_count; ++row)
                rowNow[row] = row < view().count() ? row : -1;
            return rowNow;
        }
        QHash<std::size_t, std::vector<int>> rowsOf;
        rowsOf.reserve(static_cast<qsizetype>(keys.size()));
        for (int row = 0; row < static_cast<int>(keys.size()); ++row)
            rowsOf[keys[row]].push_back(row);
        // Only a record that is still shown has a turn to keep.
        QHash<std::size_t, int> turns;
        for (int row = 0; row < m_count; ++row) {
            if (const auto found = rowsOf.constFind(m_keys[row]); found != rowsOf.constEnd()) {
                const int turn = turns[m_keys[row]]++;
                rowNow[row] = turn < static_cast<int>(found->size()) ? (*found)[turn] : -1;
            }
        }
        return rowNow;
    }

    /// Before the cells, which it outlives.
    std::unordered_map<QAccessible::Id, CellParts> m_parts;
    mutable AccessibleRows<CellItem> m_items;
    /// The length of the list and the keys of its rows when the reader was last told of it; the keys only while it
    /// holds cells.
    int m_count;
    mutable std::vector<std::size_t> m_keys;
    mutable std::vector<QAccessible::Id> m_headers;
    /// Cells that went, to be deleted.
    std::vector<QAccessible::Id> m_gone;
    bool m_isBurying = false;
    /// While it walks its cells, to answer or to tell the reader of a change. A question asked then, by the reader that
    /// hears or by the walk itself, runs no binding and follows no change: either could replace the cells it walks.
    mutable bool m_isWalking = false;
};

} // namespace

QAccessibleInterface* columnHeaderOf(QAccessibleInterface* table, int column) {
    auto* list = dynamic_cast<AccessibleCellList*>(table);
    return list ? list->columnHeader(column) : nullptr;
}

bool holdsCell(QAccessibleInterface* table, const CellPiece& cell) {
    auto* list = dynamic_cast<AccessibleCellList*>(table);
    return list && list->holds(cell);
}

CellParts* partsOf(QAccessibleInterface* table, const CellPiece& cell, bool make) {
    auto* list = dynamic_cast<AccessibleCellList*>(table);
    return list ? list->parts(cell, make) : nullptr;
}

QAccessibleInterface* accessibleCells(CellView* view) {
    return new AccessibleCellList(view);
}

void updateAccessibleCells(CellView& view) {
    if (auto* list = dynamic_cast<AccessibleCellList*>(QAccessible::queryAccessibleInterface(&view)))
        list->update();
}

} // namespace ravo
