#pragma once

#include <QAccessibleInterface>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

// What a screen reader holds of a long list: the objects that stand for its rows, made only when it asks for them.
// Main thread only.

namespace ravo {

/// An object that stands for a row, or a part of one, while the row exists.
class AccessibleRowPiece : public QAccessibleInterface {
public:
    bool isValid() const override { return m_isTellingGone || exists(); }

    /// Tells the reader that it is gone while it can still be found, for it to turn defunct only after that.
    virtual void tellGone() {
        m_isTellingGone = true;
        QAccessibleEvent gone(this, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        m_isTellingGone = false;
    }

protected:
    virtual bool exists() const = 0;

private:
    bool m_isTellingGone = false;
};

/// One with nothing below it.
template <typename Piece>
class AccessibleLeaf : public Piece {
public:
    using Piece::Piece;

    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

/// The rows made so far, by index, in pages of `PageSize` indexes that are there only while they hold a row: a reader
/// that has read every cell of 100,000 tracks holds 600,000, and a tree of them took ten times the room.
template <typename Row, int PageSize = 256>
class AccessibleRows {
public:
    AccessibleRows() = default;
    AccessibleRows(AccessibleRows&& other) noexcept
        : m_pages(std::exchange(other.m_pages, {})), m_count(std::exchange(other.m_count, 0)) {}
    AccessibleRows& operator=(AccessibleRows&&) = delete;
    AccessibleRows(const AccessibleRows&) = delete;
    AccessibleRows& operator=(const AccessibleRows&) = delete;

    ~AccessibleRows() {
        for (const QAccessible::Id id : takeIds())
            QAccessible::deleteAccessibleInterface(id);
    }

    /// None if it has not been made.
    Row* find(int index) const {
        const QAccessible::Id id = idAt(index);
        return id ? static_cast<Row*>(QAccessible::accessibleInterface(id)) : nullptr;
    }

    /// Made by `make` when first asked for.
    template <typename Make>
    Row* at(int index, Make make) {
        if (Row* known = find(index))
            return known;
        Row* made = make();
        put(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    bool isEmpty() const { return m_count == 0; }

    /// Whether it is the one made for that index.
    bool holds(const QAccessibleInterface* row, int index) const { return row && find(index) == row; }

    /// Tells the reader that the rows from `end` on have gone, and deletes them.
    void dropFrom(int end) {
        forEachIdIn(std::max(end, 0), allIndexes, [this](int index, QAccessible::Id) {
            find(index)->tellGone();
            QAccessible::deleteAccessibleInterface(take(index));
        });
    }

    /// Takes all those made, leaving none.
    AccessibleRows takeAll() { return AccessibleRows(std::move(*this)); }
    /// Takes the one made for the index out, for it to be put back at another; 0 if there is none.
    QAccessible::Id take(int index) {
        Page* page = pageOf(index);
        const QAccessible::Id id = page ? std::exchange(page->ids[index % PageSize], 0) : 0;
        if (id) {
            --m_count;
            if (--page->count == 0)
                m_pages[index / PageSize].reset();
        }
        return id;
    }
    /// Puts one of them at the index, where there is none.
    void put(int index, QAccessible::Id id) {
        const auto number = static_cast<size_t>(index / PageSize);
        if (number >= m_pages.size())
            m_pages.resize(number + 1);
        if (!m_pages[number])
            m_pages[number] = std::make_unique<Page>();
        m_pages[number]->ids[index % PageSize] = id;
        ++m_pages[number]->count;
        ++m_count;
    }
    /// The ids of all those made, leaving none: for them to be deleted a share at a time.
    std::vector<QAccessible::Id> takeIds() {
        std::vector<QAccessible::Id> ids;
        ids.reserve(m_count);
        forEachIdIn(0, allIndexes, [&](int, QAccessible::Id id) { ids.push_back(id); });
        m_pages.clear();
        m_count = 0;
        return ids;
    }

    /// Visits those made for the indexes from `first` to before `end`.
    template <typename Visit>
    void forEachIn(int first, int end, Visit visit) const {
        forEachIdIn(std::max(first, 0), end,
            [&](int, QAccessible::Id id) { visit(*static_cast<Row*>(QAccessible::accessibleInterface(id))); });
    }

private:
    struct Page {
        std::array<QAccessible::Id, PageSize> ids{};
        int count = 0;
    };

    Page* pageOf(int index) const {
        const auto number = static_cast<size_t>(index / PageSize);
        return index >= 0 && number < m_pages.size() ? m_pages[number].get() : nullptr;
    }

    QAccessible::Id idAt(int index) const {
        const Page* page = pageOf(index);
        return page ? page->ids[index % PageSize] : 0;
    }

    static constexpr int allIndexes = std::numeric_limits<int>::max();

    /// Visits the index and id of each made for the indexes from `first` to before `end`, in order, also while the
    /// visit takes the one it is given.
    template <typename Visit>
    void forEachIdIn(int first, int end, Visit visit) const {
        const auto pageEnd = std::min(m_pages.size(), static_cast<size_t>(end / PageSize) + 1);
        for (auto number = static_cast<size_t>(first / PageSize); number < pageEnd; ++number) {
            const int start = static_cast<int>(number) * PageSize;
            for (int index = std::max(first, start); index < std::min(end, start + PageSize) && m_pages[number];
                 ++index) {
                if (const QAccessible::Id id = m_pages[number]->ids[index - start])
                    visit(index, id);
            }
        }
    }

    std::vector<std::unique_ptr<Page>> m_pages;
    int m_count = 0;
};

} // namespace ravo
