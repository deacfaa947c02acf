#include "Platform/Views/Accessibility/AccessibleLazyColumn.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Accessibility/AccessibleElement.h"
#include "Platform/Views/Accessibility/AccessibleRows.h"
#include "Platform/Views/Accessibility/TableReset.h"
#include "Platform/Views/LazyColumn.h"
#include "Platform/Views/Pressable.h"

#include <QAccessibleTableInterface>
#include <QPointer>

namespace ravo {
namespace {

/// What a row of a column is in the column's table: a cell of its one column.
class LazyRowCell : public QAccessibleTableCellInterface {
public:
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
};

/// A row that a screen reader has asked for while it was not built. It stands for the row while the row exists, built
/// or not, and asks the column for what it shows: its role, its words and, for a button, its press.
class AccessibleRow final : public AccessibleLeaf<AccessibleRowPiece>,
                            public QAccessibleActionInterface,
                            public LazyRowCell {
public:
    AccessibleRow(LazyColumn* column, int index) : m_column(column), m_index(index) {}

    int index() const { return m_index; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_column ? m_column->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_column); }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && exists()
            ? m_column->visitRow(m_index, [](const Element& row) { return row.spokenName(); })
            : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        return exists() ? m_column->visitRow(m_index, [](const Element& row) { return row.attributes().role; })
                        : QAccessible::Cell;
    }

    QRect rect() const override {
        if (!exists())
            return {};
        const QRect row = m_column->rowRect(m_index);
        return {m_column->mapToGlobal(row.topLeft()), row.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.offscreen = exists() && !m_column->rect().intersects(m_column->rowRect(m_index));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    int rowIndex() const override { return m_index; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override {
        const auto isButton = [](const Element& row) { return dynamic_cast<const Pressable*>(&row) != nullptr; };
        return exists() && m_column->visitRow(m_index, isButton) ? QStringList{pressAction()} : QStringList();
    }

    // On the next turn of the event loop, on the row as it is then: the reader's call must not wait on a dialog.
    void doAction(const QString& action) override {
        if (action != pressAction())
            return;
        postToMainThread([column = m_column, index = m_index] {
            if (column && index < column->count()) {
                column->visitRow(index, [](Element& row) {
                    if (auto* button = dynamic_cast<Pressable*>(&row))
                        button->press();
                });
            }
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    bool exists() const override { return m_column && m_index < m_column->count(); }

private:
    QPointer<LazyColumn> m_column;
    int m_index;
};

/// A row that is built, near sight, as a reader finds it in the column's table.
class AccessibleBuiltRow final : public AccessibleElement, public LazyRowCell {
public:
    AccessibleBuiltRow(Element* row, LazyColumn* column) : AccessibleElement(row), m_column(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : AccessibleElement::interface_cast(type);
    }

    int rowIndex() const override { return m_column ? m_column->indexOf(widget()).value_or(-1) : -1; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(m_column); }

private:
    QPointer<LazyColumn> m_column;
};

/// A table of one column with a cell for every row: the row's own where it is built, else one that stands for it. So
/// a reader asks how long the list is rather than counting its rows, which would build every one of them, and learns
/// each row's place in it.
class AccessibleLazyColumn final : public AccessibleElement, public QAccessibleTableInterface {
public:
    explicit AccessibleLazyColumn(LazyColumn* column) : AccessibleElement(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : AccessibleElement::interface_cast(type);
    }

    int childCount() const override { return column().count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= column().count())
            return nullptr;
        if (Element* built = column().builtRow(index))
            return QAccessible::queryAccessibleInterface(built);
        return m_standIns.at(index, [&] { return new AccessibleRow(&column(), index); });
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* standIn = dynamic_cast<const AccessibleRow*>(child))
            return m_standIns.holds(standIn, standIn->index()) && standIn->isValid() ? standIn->index() : -1;
        return child ? column().indexOf(child->object()).value_or(-1) : -1;
    }

    // The table, as a reader asks of it. Its rows are not selected.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return column().count(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    /// The rows have changed: a reader hears it once, as of a table whose rows all changed, since those it holds are
    /// known by their place alone; then those that stand for rows beyond the end are told gone.
    void update() {
        tellTableReset(this);
        m_standIns.dropFrom(column().count());
    }

private:
    LazyColumn& column() const { return static_cast<LazyColumn&>(element()); }

    mutable AccessibleRows<AccessibleRow> m_standIns;
};

} // namespace

QAccessibleInterface* accessibleLazyColumn(QObject* object) {
    if (auto* column = dynamic_cast<LazyColumn*>(object))
        return new AccessibleLazyColumn(column);
    auto* row = dynamic_cast<Element*>(object);
    auto* column = row ? dynamic_cast<LazyColumn*>(row->parentWidget()) : nullptr;
    return column && column->indexOf(row) ? new AccessibleBuiltRow(row, column) : nullptr;
}

void updateAccessibleLazyColumn(LazyColumn& column) {
    if (!QAccessible::isActive())
        return;
    if (auto* list = dynamic_cast<AccessibleLazyColumn*>(QAccessible::queryAccessibleInterface(&column)))
        list->update();
}

} // namespace ravo
