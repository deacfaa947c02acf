#include "Platform/Views/CellView.h"

#include "Platform/Views/Accessibility/AccessibleCellList.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace ravo {

bool Cell::addHitArea(HitArea area) {
    hitAreas.push_back(std::move(area));
    return pointer && hitAreas.back().rect.contains(*pointer);
}

View lazyList(const ListOptions& options, Cells cells) {
    return lazyGrid({.minCellWidth = unbounded,
                        .cellHeight = [height = options.rowHeight](int) { return height; },
                        .rowSpacing = options.spacing,
                        .padding = options.padding},
        std::move(cells));
}

View lazyGrid(const AdaptiveGridOptions& options, Cells cells) {
    return View(new CellView(options, std::move(cells)));
}

CellView::CellView(AdaptiveGridOptions options, Cells cells)
    : m_options(std::move(options)), m_cells(std::move(cells)) {
    attributes().role = QAccessible::Table;
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    bind(m_laidOutCount, m_cells.count, Effect::Relayout);
    // Rows that a screen reader holds may have gone or moved, even while nothing is painted. What the first key reads
    // is what every key reads.
    track([this, isFirstRun = true]() mutable {
        if (m_cells.count() > 0 && m_cells.key)
            m_cells.key(0);
        if (!std::exchange(isFirstRun, false)) {
            m_hasListChanged = true;
            updateAccessibleCellsSoon();
        }
    });
}

std::vector<std::size_t> CellView::keyHashes() const {
    std::vector<std::size_t> all;
    if (!m_cells.key)
        return all;
    const UntrackedScope untracked;
    const int total = count();
    all.reserve(total);
    for (int index = 0; index < total; ++index)
        all.push_back(qHash(m_cells.key(index)));
    return all;
}

CellView::Metrics CellView::metrics(int width) const {
    const int gap = m_options.spacing;
    const int room = std::max(width - m_options.padding.horizontal(), 1) + gap;
    const int columns = std::max(room / (m_options.minCellWidth + gap), 1);
    const int cellWidth = std::min(room / columns - gap, m_options.maxCellWidth);
    const QSize cell(cellWidth, std::max(m_options.cellHeight(cellWidth), 1));
    const QSize pitch = cell + QSize(gap, m_options.rowSpacing);
    const QPointF inset(m_options.padding.leading, m_options.padding.top);
    return {columns, cell, pitch, inset.toPoint() + QPoint((room - columns * pitch.width()) / 2, 0)};
}

int CellView::contentLength(int width) const {
    const Metrics grid = metrics(width);
    const int rows = (m_laidOutCount + grid.columns - 1) / grid.columns;
    return std::max(rows * grid.pitch.height() - m_options.rowSpacing, 0) + m_options.padding.vertical();
}

Extent CellView::contentHeights(int width) const {
    return {0, std::min(contentLength(width), unbounded), unbounded};
}

void CellView::arrange(const QRect&) {
    m_shown.clear();
    setContentLength(contentLength(width()));
}

void CellView::scrolled() {
    m_shown.clear();
    update();
}

QRect CellView::cellRect(int index) const {
    const Metrics grid = metrics(width());
    const QPoint corner(index % grid.columns * grid.pitch.width(), index / grid.columns * grid.pitch.height());
    return {grid.origin + corner - QPoint(0, offset()), grid.cell};
}

std::pair<int, int> CellView::cellsInSight() const {
    const Metrics grid = metrics(width());
    // A row that a scroll has left wholly above the top, in the gap after it, is out of sight.
    const int firstRow = (std::max(offset() - grid.origin.y(), 0) + m_options.rowSpacing) / grid.pitch.height();
    const int total = count();
    int end = std::min(firstRow * grid.columns, total);
    const int first = end;
    while (end < total && cellRect(end).top() < height())
        ++end;
    return {first, end};
}

void CellView::paintContent(QPainter& painter, const QRect&) {
    const auto [first, end] = cellsInSight();
    for (int index = first; index < end; ++index) {
        Cell cell{painter, cellRect(index), index};
        if (m_pointer && cell.rect.contains(*m_pointer))
            cell.pointer = m_pointer;
        painter.save();
        m_cells.paint(cell);
        painter.restore();
    }
}

// What was painted may have scrolled, come or gone: a screen reader hears of it once the painting is over.
void CellView::paintEvent(QPaintEvent* event) {
    Scroller::paintEvent(event);
    updateAccessibleCellsSoon();
}

void CellView::updateAccessibleCellsSoon() {
    if (QAccessible::isActive() && !std::exchange(m_isAccessibleUpdatePending, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_isAccessibleUpdatePending = false;
                updateAccessibleCells(*this);
            },
            Qt::QueuedConnection);
    }
}

CellView::Content CellView::contentOf(int index) const {
    PaintRecord record(size(), devicePixelRatio());
    QPainter painter(&record);
    Cell cell{painter, cellRect(index), index};
    m_cells.paint(cell);
    return {record.texts(), std::move(cell.hitAreas), std::move(cell.columns)};
}

const CellView::Content& CellView::shownContentOf(int index) const {
    if (const auto known = m_shown.find(index); known != m_shown.end())
        return known->second.content;
    // A reader that walks the whole list asks of each far cell once: keep those in sight and the one it asks of now,
    // rather than a painting and its watch for every cell of a long list.
    constexpr size_t farCellsKept = 64;
    if (m_shown.size() >= farCellsKept) {
        const auto sight = cellsInSight();
        std::erase_if(
            m_shown, [&sight](const auto& entry) { return entry.first < sight.first || entry.first >= sight.second; });
    }
    Shown& shown = m_shown[index];
    shown.watch = Binding([this, index, &shown, isFirstRun = true]() mutable {
        if (std::exchange(isFirstRun, false))
            shown.content = contentOf(index);
        else
            m_shown.erase(index);
    });
    return shown.content;
}

std::vector<HitArea> CellView::hitAreas(int index) const {
    return contentOf(index).hitAreas;
}

std::optional<CellView::Hit> CellView::hitAt(QPoint position) const {
    const Metrics grid = metrics(width());
    const QPoint inGrid = position + QPoint(0, offset()) - grid.origin;
    const int index = inGrid.y() / grid.pitch.height() * grid.columns + inGrid.x() / grid.pitch.width();
    if (index < 0 || index >= count() || !cellRect(index).contains(position))
        return std::nullopt;
    Hit hit{index};
    for (const HitArea& area : hitAreas(index)) {
        if (area.rect.contains(position))
            hit.area = area;
    }
    return hit;
}

bool CellView::event(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        m_pointer.reset();
        m_hovered.reset();
        update();
    } else if (event->type() == QEvent::ToolTip) {
        const auto* request = static_cast<QHelpEvent*>(event);
        if (const auto hit = hitAt(request->pos()); hit && !hit->area.tooltip.isEmpty()) {
            QToolTip::showText(request->globalPos(), plainTooltip(hit->area.tooltip), this, hit->area.rect.toRect());
            return true;
        }
    }
    return Scroller::event(event);
}

void CellView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->pos();
    if (const auto hit = hitAt(event->pos()); hit != std::exchange(m_hovered, hit))
        update();
}

void CellView::mousePressEvent(QMouseEvent* event) {
    m_hasHadPress = true;
    m_pressed = event->button() == Qt::LeftButton ? hitAt(event->pos()) : std::nullopt;
}

// The actions below run on copies: this element may be deleted while one of them waits in a dialog.

void CellView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first half went to another view, which opened this one.
    if (!m_hasHadPress)
        return;
    mousePressEvent(event);
    if (const auto action = m_cells.onDoubleClick; action && m_pressed && !m_pressed->area.action)
        action(std::exchange(m_pressed, std::nullopt)->index);
}

void CellView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<Hit> hit = hitAt(event->pos());
    if (hit != std::exchange(m_pressed, std::nullopt) || !hit)
        return;
    if (hit->area.action)
        hit->area.action();
    else if (const auto action = m_cells.onClick)
        action(hit->index, event->modifiers());
}

void CellView::click(int index) {
    if (const auto action = m_cells.onClick; action && index < count())
        action(index, {});
}

void CellView::activate(int index) {
    click(index);
    if (const auto action = m_cells.onDoubleClick; action && index < count())
        action(index);
}

void CellView::showMenu(int index) {
    if (!m_cells.menu || index >= count())
        return;
    // As a right click does: a menu gives the focus back to what had it when it opened, and what its item does, such
    // as opening another page in the list's place, follows the focus.
    setFocus(Qt::PopupFocusReason);
    ravo::showMenu(m_cells.menu(index), *this, mapToGlobal(cellRect(index).center()), MenuOpener::key);
}

std::optional<int> CellView::keyboardCell() const {
    const int total = count();
    if (total == 0)
        return std::nullopt;
    const auto [first, end] = cellsInSight();
    if (m_cells.isSelected) {
        const UntrackedScope untracked;
        for (int index = first; index < end; ++index) {
            if (m_cells.isSelected(index))
                return index;
        }
        for (int index = 0; index < total; ++index) {
            if (m_cells.isSelected(index))
                return index;
        }
    }
    return std::min(first, total - 1);
}

// The list has no key of its own that moves among its cells, so Shift+F10 asks for the menu as the Menu key does.
void CellView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        contextMenuEvent(&asked);
    } else {
        Scroller::keyPressEvent(event);
    }
}

void CellView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_cells.menu)
        return;
    // Qt places a menu that a key asks for at the text cursor, which a painted list has not: the point it gives is the
    // list's middle, below the last row or on any row. The menu is that of the cell that the keyboard is on, there.
    if (event->reason() != QContextMenuEvent::Mouse) {
        if (const auto index = keyboardCell()) {
            reveal(cellRect(*index));
            showMenu(*index);
        }
    } else if (const auto hit = hitAt(event->pos())) {
        ravo::showMenu(m_cells.menu(hit->index), *this, event->globalPos(), MenuOpener::pointer);
    }
}

} // namespace ravo
