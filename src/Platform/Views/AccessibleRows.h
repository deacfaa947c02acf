#pragma once

#include <QAccessibleInterface>

#include <map>

// What a screen reader holds of a long list: the objects that stand for its rows, made only when it asks for them.
// Main thread only.

namespace ravo {

/// An object that stands for a row, or a part of one, while the row exists.
class AccessibleRowPiece : public QAccessibleInterface {
public:
    bool isValid() const override { return !m_isGone && (m_isTellingGone || exists()); }

    /// Turns it defunct at once, to be deleted later: the reader has heard of the change that took it.
    virtual void markGone() { m_isGone = true; }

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
    bool m_isGone = false;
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

    /// Gives each row the index that `indexOf` finds for it, or marks it gone where it finds none, without telling the
    /// reader: it has heard of the whole change at once. Returns those gone, for the caller to delete.
    template <typename IndexOf>
    std::vector<QAccessible::Id> follow(IndexOf indexOf) {
        std::map<int, QAccessible::Id> moved;
        std::vector<QAccessible::Id> gone;
        for (const auto& [index, id] : m_rows) {
            Row& row = *find(index);
            if (const std::optional<int> now = indexOf(row, index)) {
                moved.emplace_hint(moved.end(), *now, id);
            } else {
                row.markGone();
                gone.push_back(id);
            }
        }
        m_rows = std::move(moved);
        return gone;
    }

    /// The indexes of those made, in order.
    std::vector<int> indexes() const {
        std::vector<int> all;
        all.reserve(m_rows.size());
        for (const auto& entry : m_rows)
            all.push_back(entry.first);
        return all;
    }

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
