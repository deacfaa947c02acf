#pragma once

#include "Platform/Views/Cells.h"
#include "Platform/Views/PaintRecord.h"
#include "Platform/Views/Scroller.h"

namespace ravo {

/// The element behind `lazyList` and `lazyGrid`. Main thread only.
class CellView final : public Scroller {
public:
    CellView(AdaptiveGridOptions options, Cells cells);

    int count() const { return m_cells.count(); }
    /// In this element's coordinates, so possibly out of sight.
    QRect cellRect(int index) const;
    std::vector<HitArea> hitAreas(int index) const;

    /// What a cell shows, painted off screen as it is now.
    struct Content {
        std::vector<PaintedText> texts;
        std::vector<HitArea> hitAreas;
        /// As `Cell::columns`.
        std::vector<QRectF> columns;
    };
    /// How many columns a screen reader sees, at least one.
    int columnCount() const { return std::max(static_cast<int>(m_cells.columns.size()), 1); }
    Content contentOf(int index) const;
    /// The same, painted once and kept until what the painting read changes, the cells move or the view is resized:
    /// for a screen reader, which asks many questions of one cell. An action runs on `contentOf`.
    const Content& shownContentOf(int index) const;
    /// A hash of each cell's `Cells::key`, or none without keys: as good to tell records apart, in a ninth of the
    /// room of the keys, which a screen reader holds for every row of a list whose cells it has read.
    std::vector<std::size_t> keyHashes() const;
    /// Whether the list has changed since this was last asked: its length, or what its keys read.
    bool takeListChange() { return std::exchange(m_hasListChanged, false); }
    /// The cells in sight: the first, and one past the last.
    std::pair<int, int> cellsInSight() const;
    const Cells& cells() const { return m_cells; }

    // What a screen reader may do with a cell, as the mouse does it.
    void click(int index);
    /// A double click where the cells take one, else a click.
    void activate(int index);
    void showMenu(int index);

protected:
    Extent contentWidths() const override { return Extent::atLeast(0); }
    Extent contentHeights(int width) const override;
    void arrange(const QRect& content) override;
    void paintContent(QPainter& painter, const QRect& content) override;
    void scrolled() override;
    void paintEvent(QPaintEvent* event) override;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Metrics {
        int columns;
        QSize cell;
        QSize pitch;
        QPoint origin;
    };

    /// What lies under the pointer: a cell, and maybe one of its hit areas.
    struct Hit {
        bool operator==(const Hit& other) const { return index == other.index && area.name == other.area.name; }

        int index;
        HitArea area = {};
    };

    Metrics metrics(int width) const;
    int contentLength(int width) const;
    std::optional<Hit> hitAt(QPoint position) const;
    /// The cell whose menu a key opens: the first selected one, one in sight before others, else the first in sight;
    /// none in an empty list.
    std::optional<int> keyboardCell() const;
    /// A screen reader hears what has changed once the event loop comes round.
    void updateAccessibleCellsSoon();

    struct Shown {
        Content content;
        /// Forgets the content when what its painting read changes.
        Binding watch;
    };

    AdaptiveGridOptions m_options;
    Cells m_cells;
    int m_laidOutCount = 0;
    std::optional<QPoint> m_pointer;
    std::optional<Hit> m_hovered;
    std::optional<Hit> m_pressed;
    bool m_hasHadPress = false;
    bool m_isAccessibleUpdatePending = false;
    bool m_hasListChanged = false;
    mutable std::map<int, Shown> m_shown;
};

} // namespace ravo
