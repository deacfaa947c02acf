#pragma once

#include <QAccessibleInterface>

#include <map>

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

/// The rows made so far, by index.
template <typename Row>
class AccessibleRows {
public:
    AccessibleRows() = default;
    AccessibleRows(const AccessibleRows&) = delete;
    AccessibleRows& operator=(const AccessibleRows&) = delete;

    ~AccessibleRows() {
        for (const auto& [index, id] : m_rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    /// None if it has not been made.
    Row* find(int index) const {
        const auto known = m_rows.find(index);
        return known == m_rows.end() ? nullptr : static_cast<Row*>(QAccessible::accessibleInterface(known->second));
    }

    /// Made by `make` when first asked for.
    template <typename Make>
    Row* at(int index, Make make) {
        if (Row* known = find(index))
            return known;
        Row* made = make();
        m_rows[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    bool isEmpty() const { return m_rows.empty(); }

    /// Whether it is the one made for that index.
    bool holds(const QAccessibleInterface* row, int index) const { return row && find(index) == row; }

    /// Tells the reader that the rows from `end` on have gone, and deletes them.
    void dropFrom(int end) {
        for (auto entry = m_rows.lower_bound(end); entry != m_rows.end(); entry = m_rows.erase(entry)) {
            find(entry->first)->tellGone();
            QAccessible::deleteAccessibleInterface(entry->second);
        }
    }

    /// Takes all those made, by index, leaving none.
    std::map<int, QAccessible::Id> takeAll() { return std::exchange(m_rows, {}); }
    /// Puts one of them back, at its new index.
    void put(int index, QAccessible::Id id) { m_rows.emplace_hint(m_rows.end(), index, id); }

    /// Visits those made for the indexes from `first` to before `end`.
    template <typename Visit>
    void forEachIn(int first, int end, Visit visit) const {
        for (auto entry = m_rows.lower_bound(first); entry != m_rows.end() && entry->first < end; ++entry)
            visit(*find(entry->first));
    }

private:
    std::map<int, QAccessible::Id> m_rows;
};

} // namespace ravo
