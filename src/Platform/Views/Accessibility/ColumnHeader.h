#pragma once

#include "Platform/Views/Accessibility/CellPiece.h"

// What a screen reader sees of the title of a painted list's column. Main thread only.

namespace ravo {

/// A column's title, which a reader hears when it moves into the column.
class ColumnHeader final : public AccessibleLeaf<CellPiece> {
public:
    using AccessibleLeaf::AccessibleLeaf;

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? m_view->cells().columns[m_column]() : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }

protected:
    bool exists() const override { return m_view && m_column < static_cast<int>(m_view->cells().columns.size()); }
};

} // namespace ravo
