#pragma once

#include "Platform/Base/MainThread.h"
#include "Platform/Views/AccessibleRows.h"
#include "Platform/Views/CellView.h"

#include <QPointer>

#include <optional>

// What a screen reader sees of a part of a painted list's cell. Main thread only.

namespace ravo {

/// What the items and their parts have in common: they belong to one cell of a view, and are not widgets.
class CellPiece : public AccessibleRowPiece {
public:
    CellPiece(CellView* view, int index) : m_view(view), m_index(index) {}

    int index() const { return m_index; }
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

    QPointer<CellView> m_view;
    int m_index;
};

/// A text that a cell paints, or a part of it that takes clicks of its own.
class CellPart final : public CellPiece, public QAccessibleActionInterface {
public:
    CellPart(CellView* view, int index, int part, QAccessibleInterface* row)
        : CellPiece(view, index), m_part(part), m_row(row) {}

    int part() const { return m_part; }
    QAccessibleInterface* parent() const override { return m_row; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    static int partCount(const CellView::Content& content) {
        return static_cast<int>(content.texts.size() + content.hitAreas.size());
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        m_spokenName = nameIn(content());
        return *m_spokenName;
    }

    /// What it is called in what the cell shows.
    QString nameIn(const CellView::Content& shown) const {
        if (const PaintedText* painted = text(shown))
            return painted->text;
        const HitArea* area = hitArea(shown);
        return !area ? QString() : !area->accessibleName.isEmpty() ? area->accessibleName : area->tooltip;
    }

    /// The name last read, if it has been.
    const std::optional<QString>& spokenName() const { return m_spokenName; }

    QRect rect() const override { return onScreen(rectIn(content())); }

    QAccessible::Role role() const override {
        return hitArea(content()) ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const CellView::Content& shown = content();
        const HitArea* area = hitArea(shown);
        state.checkable = area && area->isChecked;
        state.checked = isOnIn(shown);
        state.invisible = !text(shown) && !area;
        // As its row: a reader takes a part that is not marked so for one in sight.
        state.offscreen = cellExists() && !m_view->rect().intersects(rectIn(shown).toAlignedRect());
        if (state.checkable)
            m_toldOn = isOnIn(shown);
        return state;
    }

    /// Whether it is turned on in what the cell shows.
    bool isOnIn(const CellView::Content& shown) const {
        const HitArea* area = hitArea(shown);
        return area && area->isChecked.value_or(false);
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
    bool exists() const override { return cellExists() && m_part < partCount(content()); }

private:
    /// In the view's coordinates.
    QRectF rectIn(const CellView::Content& shown) const {
        const PaintedText* painted = text(shown);
        const HitArea* area = hitArea(shown);
        return painted ? painted->rect : area ? area->rect : QRectF();
    }

    const PaintedText* text(const CellView::Content& shown) const {
        return m_part < static_cast<int>(shown.texts.size()) ? &shown.texts[m_part] : nullptr;
    }

    const HitArea* hitArea(const CellView::Content& shown) const {
        const auto area = static_cast<size_t>(m_part) - shown.texts.size();
        return m_part >= static_cast<int>(shown.texts.size()) && area < shown.hitAreas.size() ? &shown.hitAreas[area]
                                                                                              : nullptr;
    }

    int m_part;
    /// Which deletes it before it goes itself.
    QAccessibleInterface* m_row;
    mutable std::optional<QString> m_spokenName;
    mutable std::optional<bool> m_toldOn;
};

} // namespace ravo
