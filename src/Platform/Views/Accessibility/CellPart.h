#pragma once

#include "Platform/Base/MainThread.h"
#include "Platform/Views/Accessibility/CellPiece.h"
#include "Platform/Views/Accessibility/PiecePool.h"

#include <optional>

// What a screen reader sees of a part of a painted list's cell that takes clicks of its own. Main thread only.

namespace ravo {

/// A part of a cell that takes clicks of its own, in one of its columns.
class CellPart final : public AccessibleLeaf<CellPiece>,
                       public QAccessibleActionInterface,
                       public PooledPiece<CellPart> {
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
        return area ? spokenNameOf(*area) : QString();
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
    /// Which it belongs to: the table deletes it before the cell, or as the table goes.
    QAccessibleInterface* m_cell;
    mutable std::optional<QString> m_spokenName;
    mutable std::optional<bool> m_toldOn;
};

/// The parts that a reader has asked for of one cell, by their place among the cell's.
using CellParts = AccessibleRows<CellPart, 4>;

} // namespace ravo
