#pragma once

#include "Platform/Views/Accessibility/AccessibleCellList.h"
#include "Platform/Views/Accessibility/CellPart.h"
#include "Platform/Views/Accessibility/PiecePool.h"

#include <QAccessibleTableInterface>

#include <cstdint>
#include <limits>

// What a screen reader sees of a painted list's cells. Main thread only.

namespace ravo {

/// The action that stands for a single click, where a press is the double click.
inline const QString selectAction = QStringLiteral("Select");
/// The action that turns a cell's switch on or off. A reader says whether a cell is on only for a cell with an action
/// of this name, which the bus passes on as it is: Qt's own `toggleAction()`, "Toggle", is not it.
inline const QString switchAction = QStringLiteral("toggle");

/// One of the table's cells: a column of a row, in sight or not. It does what its row does.
class CellItem final : public CellPiece,
                       public QAccessibleActionInterface,
                       public QAccessibleTableCellInterface,
                       public PooledPiece<CellItem> {
public:
    using CellPiece::CellPiece;

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    int childCount() const override { return static_cast<int>(hitAreasIn(content()).size()); }

    QAccessibleInterface* child(int part) const override {
        if (part < 0 || part >= childCount())
            return nullptr;
        CellParts* parts = partsOf(parent(), *this, true);
        return parts ? parts->at(
                   part, [&] { return new CellPart(m_view, m_index, m_column, part, const_cast<CellItem*>(this)); })
                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* part = dynamic_cast<const CellPart*>(child);
        const CellParts* parts = part ? partsOf(parent(), *this) : nullptr;
        return parts && parts->holds(part, part->part()) ? part->part() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int part = childCount() - 1; part >= 0; --part) {
            if (QAccessibleInterface* candidate = child(part); candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

    /// The texts it paints in its column, in their order; a column of a part that takes clicks alone, such as a
    /// heart, is called as that part. Its texts are not children of their own: a reader that reads a cell with
    /// children reads their texts in no set order.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        QString name = nameNow();
        m_toldName = static_cast<std::uint32_t>(qHash(name));
        m_isNameTold = true;
        return name;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect whole = m_view->cellRect(m_index);
        const CellView::Content& shown = content();
        if (static_cast<int>(shown.columns.size()) != m_view->columnCount())
            return onScreen(whole);
        const QRectF column = shown.columns[m_column];
        return onScreen(QRectF(column.left(), whole.top(), column.width(), whole.height()));
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = isValid() && m_view->cells().onClick;
        state.selected = state.selectable && isRowSelected(m_view, m_index);
        state.offscreen = isValid() && !m_view->rect().intersects(m_view->cellRect(m_index));
        m_toldSelected = static_cast<bool>(state.selected);
        m_isSelectedTold = true;
        if (const CellPart* toggle = isValid() ? togglePart() : nullptr) {
            state.checkable = true;
            state.checked = toggle->isOnIn(content());
            m_toldOn = static_cast<bool>(state.checked);
            m_isOnTold = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (!isValid())
            return {};
        const Cells& cells = m_view->cells();
        QStringList names;
        if (cells.onClick || cells.onDoubleClick)
            names << pressAction();
        if (cells.onClick && cells.onDoubleClick)
            names << selectAction;
        if (cells.menu)
            names << showMenuAction();
        if (togglePart())
            names << switchAction;
        return names;
    }

    // The actions wait for the next turn of the event loop: the reader's call must not wait on a dialog.
    void doAction(const QString& action) override {
        if (!actionNames().contains(action))
            return;
        if (action == switchAction) {
            togglePart()->doAction(pressAction());
            return;
        }
        actSoon([action](CellView& view, int index) {
            if (action == pressAction())
                view.activate(index);
            else if (action == selectAction)
                view.click(index);
            else
                view.showMenu(index);
        });
    }

    /// Acts on the next turn of the event loop on the row that shows the cell's record then, which a change in this
    /// turn may have moved, or on none if the record has gone: the reader heard the cell's name, not its place.
    template <typename Act>
    void actSoon(Act act) {
        postToMainThread([id = QAccessible::uniqueId(this), act] {
            auto* cell = dynamic_cast<CellItem*>(QAccessible::accessibleInterface(id));
            if (cell && cell->isValid())
                act(*cell->m_view, cell->m_index);
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Its place in the table.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* header = columnHeaderOf(parent(), m_column);
        return header ? QList{header} : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_index; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // The table first, which moves the cell with its record if the list has changed.
    bool exists() const override { return holdsCell(parent(), *this) && CellPiece::exists(); }

    static bool isRowSelected(const CellView* view, int row) {
        return view->cells().isSelected && view->cells().isSelected(row);
    }

    /// Whether its name has changed since it was last read, which it then counts as read; not if it has not been.
    bool takeRename() const {
        if (!m_isNameTold)
            return false;
        const auto now = static_cast<std::uint32_t>(qHash(nameNow()));
        return std::exchange(m_toldName, now) != now;
    }
    /// Tells the reader which parts have gone, as a row paints fewer hit areas, and which of those it has read have
    /// been renamed or turned on or off since: a part keeps its place among the hit areas of its column, whatever the
    /// cell paints there now.
    void tellChangedParts() const {
        CellParts* parts = partsOf(parent(), *this);
        if (!parts || parts->isEmpty())
            return;
        parts->dropFrom(childCount());
        parts->forEachIn(0, allParts, [&](CellPart& piece) {
            if (const auto told = piece.spokenName(); told && piece.nameIn(content()) != *told) {
                piece.text(QAccessible::Name);
                QAccessibleEvent renamed(&piece, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
            if (piece.toldOn() && piece.isOnIn(content()) != *piece.toldOn()) {
                piece.state();
                QAccessible::State toggled;
                toggled.checked = true;
                QAccessibleStateChangeEvent changed(&piece, toggled);
                QAccessible::updateAccessibility(&changed);
            }
        });
    }

    /// Whether its column's switch has been turned on or off since its state was last read, which it then counts as
    /// read.
    bool takeToggle() const {
        if (!m_isOnTold)
            return false;
        const CellPart* toggle = togglePart();
        const bool isOn = toggle && toggle->isOnIn(content());
        const bool wasOn = m_toldOn;
        m_toldOn = isOn;
        return isOn != wasOn;
    }

    /// Whether it was selected when its state was last read, if it has been.
    std::optional<bool> toldSelected() const {
        return m_isSelectedTold ? std::optional<bool>(static_cast<bool>(m_toldSelected)) : std::nullopt;
    }

    /// With the parts it has made.
    void moveTo(int index) override {
        CellPiece::moveTo(index);
        if (CellParts* parts = partsOf(parent(), *this))
            parts->forEachIn(0, allParts, [index](CellPart& part) { part.moveTo(index); });
    }

    /// With the parts it has made.
    void tellGone() override {
        if (CellParts* parts = partsOf(parent(), *this))
            parts->forEachIn(0, allParts, [](CellPart& part) { part.tellGone(); });
        CellPiece::tellGone();
    }

private:
    static constexpr int allParts = std::numeric_limits<int>::max();

    /// The texts it paints in its column, or the name of the one part there.
    QString nameNow() const {
        const CellView::Content& shown = content();
        QStringList names;
        for (const PaintedText& painted : shown.texts) {
            if (columnOf(shown, painted.rect, m_view->columnCount()) == m_column)
                names << painted.text;
        }
        // Without making the part, which a reader that reads every cell's name never asks for.
        if (const std::vector<int> areas = hitAreasIn(shown); names.isEmpty() && areas.size() == 1)
            names << spokenNameOf(shown.hitAreas[areas[0]]);
        return names.join(u", ");
    }

    /// The part that the column holds alone if it turns something on or off, such as a heart. The cell is then read
    /// as a check box in a table, whose state and toggle a reader takes from the cell itself: Orca says whether it is
    /// on only for a cell that can be toggled, not for the button inside.
    CellPart* togglePart() const {
        if (childCount() != 1)
            return nullptr;
        const CellView::Content& shown = content();
        for (const PaintedText& painted : shown.texts) {
            if (columnOf(shown, painted.rect, m_view->columnCount()) == m_column)
                return nullptr;
        }
        auto* part = static_cast<CellPart*>(child(0));
        return part->isSwitchIn(shown) ? part : nullptr;
    }

    /// What the reader was last told, if it has been: a hash of its name, whether it is selected and whether it is on.
    /// Packed, as a reader may hold 600,000 cells.
    mutable std::uint32_t m_toldName = 0;
    mutable bool m_isNameTold : 1 = false;
    mutable bool m_isSelectedTold : 1 = false;
    mutable bool m_toldSelected : 1 = false;
    mutable bool m_isOnTold : 1 = false;
    mutable bool m_toldOn : 1 = false;
};

} // namespace ravo
