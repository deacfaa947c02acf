#include "Platform/Views/AccessibleCells.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Views/AccessibleCellPart.h"
#include "Platform/Views/AccessibleElement.h"

#include <limits>

namespace ravo {
namespace {

/// The action that stands for a single click, where a press is the double click.
const QString selectAction = QStringLiteral("Select");

/// One cell of the list, in sight or not.
class CellItem final : public CellPiece, public QAccessibleActionInterface {
public:
    using CellPiece::CellPiece;

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    int childCount() const override { return CellPart::partCount(content()); }

    QAccessibleInterface* child(int part) const override {
        if (part < 0 || part >= childCount())
            return nullptr;
        return m_parts.at(part, [&] { return new CellPart(m_view, m_index, part, const_cast<CellItem*>(this)); });
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* part = dynamic_cast<const CellPart*>(child);
        return part && m_parts.holds(part, part->part()) ? part->part() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int part = childCount() - 1; part >= 0; --part) {
            if (QAccessibleInterface* candidate = child(part); candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

    /// The cell's texts in the order it paints them.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        QStringList texts;
        for (const PaintedText& painted : content().texts)
            texts << painted.text;
        m_spokenName = texts.join(u", ");
        return *m_spokenName;
    }

    QRect rect() const override { return isValid() ? onScreen(m_view->cellRect(m_index)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = isValid() && m_view->cells().onClick;
        state.selected = state.selectable && m_view->cells().isSelected && m_view->cells().isSelected(m_index);
        state.offscreen = isValid() && !m_view->rect().intersects(m_view->cellRect(m_index));
        m_toldSelected = static_cast<bool>(state.selected);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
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
        return names;
    }

    // The actions wait for the next turn of the event loop: the reader's call must not wait on a dialog.
    void doAction(const QString& action) override {
        if (!actionNames().contains(action))
            return;
        postToMainThread([view = m_view, index = m_index, action] {
            if (!view)
                return;
            if (action == pressAction())
                view->activate(index);
            else if (action == selectAction)
                view->click(index);
            else
                view->showMenu(index);
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    /// The name last read, if it has been.
    const std::optional<QString>& spokenName() const { return m_spokenName; }
    /// Tells the reader which parts have gone, as a row paints fewer texts when it shows a symbol in place of one, and
    /// which of those it has read have been renamed or turned on or off since: a part keeps its place among the texts
    /// and hit areas, whatever the cell paints there now.
    void tellChangedParts() const {
        if (m_parts.isEmpty())
            return;
        m_parts.dropFrom(childCount());
        m_parts.forEachIn(0, allParts, [&](CellPart& piece) {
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

    /// Whether it was selected when its state was last read, if it has been.
    const std::optional<bool>& toldSelected() const { return m_toldSelected; }

    /// With the parts it has made.
    void tellGone() override {
        m_parts.forEachIn(0, allParts, [](CellPart& part) { part.tellGone(); });
        CellPiece::tellGone();
    }

private:
    static constexpr int allParts = std::numeric_limits<int>::max();

    mutable AccessibleRows<CellPart> m_parts;
    mutable std::optional<QString> m_spokenName;
    mutable std::optional<bool> m_toldSelected;
};

/// A list as long as its model, whose rows are made only when a reader asks for them, and live until they are no
/// longer in the model or the list goes. A row keeps its place: the same object stands for whatever the model shows
/// there, so a search or a rescan leaves the rows a reader holds in their places, renamed.
class AccessibleCellList final : public AccessibleElement {
public:
    explicit AccessibleCellList(CellView* view) : AccessibleElement(view) {}

    // Only the rows, as in the platform's own lists: a reader counts the children to say how long the list is, and
    // takes a row's place among them as its place in the list. The scroll bar has nothing to tell it.
    int childCount() const override { return view().count(); }

    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < view().count() ? item(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellItem*>(child);
        return cell && m_items.holds(cell, cell->index()) && cell->index() < view().count() ? cell->index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = view().mapFromGlobal(QPoint(x, y));
        const auto [first, end] = view().cellsInSight();
        for (int index = first; index < end; ++index) {
            if (view().cellRect(index).contains(point))
                return item(index);
        }
        return nullptr;
    }

    void update() {
        // Rows beyond the end of the model are gone; a reader that holds one hears so before it turns defunct.
        m_items.dropFrom(view().count());
        // What a reader has read of the rows in sight may have changed. Those out of sight are checked when they
        // come back, so a frame costs the same however many rows the reader has asked for.
        const auto [first, end] = view().cellsInSight();
        m_items.forEachIn(first, end, [](CellItem& cell) {
            // Only a name that has been read can have changed for the reader.
            if (const auto told = cell.spokenName(); told && cell.text(QAccessible::Name) != *told) {
                QAccessibleEvent renamed(&cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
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
    CellView& view() const { return static_cast<CellView&>(element()); }

    CellItem* item(int index) const {
        return m_items.at(index, [&] { return new CellItem(&view(), index); });
    }

    mutable AccessibleRows<CellItem> m_items;
};

} // namespace

QAccessibleInterface* accessibleCells(CellView* view) {
    return new AccessibleCellList(view);
}

void updateAccessibleCells(CellView& view) {
    if (auto* list = dynamic_cast<AccessibleCellList*>(QAccessible::queryAccessibleInterface(&view)))
        list->update();
}

} // namespace ravo
