#pragma once

#include "Platform/Views/Accessibility/AccessibleLazyColumn.h"
#include "Platform/Views/Scroll.h"
#include "Platform/Views/Scroller.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <map>

namespace ravo {

/// The element behind `lazyColumn`. Main thread only.
class LazyColumn final : public Scroller {
public:
    LazyColumn(const LazyColumnOptions& options, const std::function<LazyRows()>& source) : m_options(options) {
        attributes().role = QAccessible::Table;
        track([this, source, isFirstRun = true]() mutable {
            m_source = source();
            const UntrackedScope untracked;
            dropRows();
            // A screen reader may hold rows that have gone.
            if (!std::exchange(isFirstRun, false))
                updateAccessibleLazyColumn(*this);
        });
    }

    void center(int index) {
        if (index < 0 || index >= m_source.count)
            return;
        glideTo([this, index] {
            return index < m_source.count ? m_tops[index] + (m_heights[index] - height()) / 2 : offset();
        });
    }

    QString spokenName() const override { return accessibleName(); }

    // What a screen reader asks of the rows, built or not.
    int count() const { return m_source.count; }
    /// None while it is not near sight.
    Element* builtRow(int index) const {
        const auto built = m_rows.find(index);
        return built == m_rows.end() ? nullptr : &built->second.element();
    }
    std::optional<int> indexOf(const QObject* row) const {
        const auto found =
            std::ranges::find_if(m_rows, [row](const auto& entry) { return &entry.second.element() == row; });
        return found == m_rows.end() ? std::nullopt : std::optional(found->first);
    }
    /// In this element's coordinates; a row never shown has its estimated height.
    QRect rowRect(int index) const {
        return {qRound(m_options.padding.leading), m_tops[index] - offset(), rowWidth(), m_heights[index]};
    }
    /// Hands `visit` the row as it is now. One that is not near sight is built when first asked for and kept until
    /// the rows change, for a screen reader, which asks several questions of each row it reads.
    template <typename Visit>
    auto visitRow(int index, Visit visit) const {
        if (Element* built = builtRow(index))
            return visit(*built);
        if (const auto known = m_farRows.find(index); known != m_farRows.end())
            return visit(known->second.element());
        // A reader that reads every row asks of each once: keep only a few, rather than a row for each.
        constexpr size_t farRowsKept = 64;
        if (m_farRows.size() >= farRowsKept)
            m_farRows.clear();
        const UntrackedScope untracked;
        return visit(m_farRows.emplace(index, buildRow(index)).first->second.element());
    }

protected:
    Extent contentWidths() const override { return Extent::atLeast(0); }
    Extent contentHeights(int) const override { return {0, std::min(contentLength(), unbounded), unbounded}; }
    void scrolled() override { arrange({}); }

    void arrange(const QRect&) override {
        if (m_isArranging)
            return;
        const QScopedValueRollback arranging(m_isArranging, true);
        do {
            setContentLength(contentLength());
        } while (measureNeededRows());

        std::erase_if(m_rows, [this](const auto& entry) { return !isNeeded(entry.first); });
        showRows();
        for (const auto& [index, view] : m_rows) {
            const QRect cell(qRound(m_options.padding.leading), m_tops[index] - offset(), rowWidth(), m_heights[index]);
            view.element().place(alignedRect(view.element().sizeWithin(cell.size()), cell, Align::Leading));
            view.element().show();
        }
        m_firstShown = firstInSight();
    }

private:
    int rowWidth() const { return std::max(width() - m_options.padding.horizontal(), 0); }
    int contentLength() const { return m_tops.back() - m_options.spacing + qRound(m_options.padding.bottom); }

    int firstInSight() const {
        const auto below = std::ranges::upper_bound(m_tops, offset());
        return std::max(static_cast<int>(below - m_tops.begin()) - 1, 0);
    }

    // One row beyond either edge exists as well, so that Tab has somewhere to go.
    int firstNeeded() const { return std::max(firstInSight() - 1, 0); }

    bool isNeeded(int index) const {
        return index >= firstNeeded() && index < m_source.count && m_tops[std::max(index - 1, 0)] < offset() + height();
    }

    void sumHeights() {
        m_tops.assign(1, qRound(m_options.padding.top));
        for (const int rowHeight : m_heights)
            m_tops.push_back(m_tops.back() + rowHeight + m_options.spacing);
        apply(Effect::Relayout);
    }

    /// The heights stay as estimates, so that the view does not jump when one row comes or goes.
    void dropRows() {
        m_rows.clear();
        m_farRows.clear();
        showRows();
        m_heights.resize(m_source.count, m_options.estimatedRowHeight);
        sumHeights();
    }

    void showRows() {
        std::vector<Element*> elements;
        for (const auto& [index, view] : m_rows)
            elements.push_back(&view.element());
        setGroup(m_group, elements);
    }

    const Element& rowAt(int index) {
        if (!m_rows.contains(index)) {
            const UntrackedScope untracked;
            m_rows.emplace(index, buildRow(index));
            showRows();
        }
        return m_rows.at(index).element();
    }

    View buildRow(int index) const {
        View built = m_source.build(index);
        // A screen reader reads a row as one cell of the column's table, named from its texts.
        if (Attributes& row = built.element().attributes(); row.role == QAccessible::Grouping)
            row.role = QAccessible::Cell;
        return built;
    }

    /// Returns whether any height turned out different.
    bool measureNeededRows() {
        bool hasChanged = false;
        int growthAbove = 0;
        for (int index = firstNeeded(); isNeeded(index); ++index) {
            const Element& row = rowAt(index);
            const int rowHeight = std::max(row.heights(std::min(rowWidth(), row.widths().max)).ideal, 1);
            const int growth = rowHeight - std::exchange(m_heights[index], rowHeight);
            hasChanged |= growth != 0;
            // A row that comes in from above must not push away what the user is looking at.
            if (index < m_firstShown && offset() > 0)
                growthAbove += growth;
        }
        if (hasChanged) {
            const bool wasAtEnd = offset() > 0 && offset() + height() >= contentLength();
            sumHeights();
            setContentLength(contentLength());
            shiftBy(wasAtEnd ? contentLength() : growthAbove);
        }
        return hasChanged;
    }

    LazyColumnOptions m_options;
    LazyRows m_source;
    size_t m_group = addGroup();
    std::map<int, View> m_rows;
    /// Rows far from sight that a screen reader has asked of.
    mutable std::map<int, View> m_farRows;
    std::vector<int> m_heights;
    /// One more than there are rows.
    std::vector<int> m_tops;
    int m_firstShown = 0;
    bool m_isArranging = false;
};

} // namespace ravo
