#include "Platform/Views/TextItems.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace ravo {
namespace {

/// Where the items of the kind start, and the end of the text: 0 alone for an empty text.
std::vector<int> boundaries(const QString& text, QAccessible::TextBoundaryType kind) {
    const int length = static_cast<int>(text.size());
    std::vector<int> found{0};
    const auto finderType = [kind] {
        switch (kind) {
        case QAccessible::CharBoundary:
            return QTextBoundaryFinder::Grapheme;
        case QAccessible::WordBoundary:
            return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary:
            return QTextBoundaryFinder::Sentence;
        default:
            // A field is one line and one paragraph.
            return QTextBoundaryFinder::BoundaryType(-1);
        }
    }();
    if (finderType != QTextBoundaryFinder::BoundaryType(-1)) {
        QTextBoundaryFinder finder(finderType, text);
        // The finder answers -1 past the end. Qt's own text interface goes on asking it there, which never ends.
        for (qsizetype at = finder.toNextBoundary(); at > found.back() && at < length; at = finder.toNextBoundary()) {
            const bool startsWord = finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
            if (kind != QAccessible::WordBoundary || startsWord)
                found.push_back(static_cast<int>(at));
        }
    }
    if (length > 0)
        found.push_back(length);
    return found;
}

/// The item that starts at a boundary, or that ends there when it is the end of the text.
struct Items {
    std::vector<int> starts;

    /// Of the boundary at or before the offset.
    size_t indexAt(int offset) const {
        return static_cast<size_t>(std::ranges::upper_bound(starts, offset) - starts.begin()) - 1;
    }
    TextItem item(size_t index) const {
        return index + 1 < starts.size() ? TextItem{starts[index], starts[index + 1]} : TextItem{};
    }
};

bool isWithin(const QString& text, int offset) {
    return offset >= 0 && offset <= text.size();
}

/// Where the item at the offset begins and ends: at the end of the text, the end itself for a character.
TextItem span(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
    const Items items{boundaries(text, kind)};
    if (offset == text.size())
        return kind == QAccessible::CharBoundary || items.starts.size() < 2 ? TextItem{offset, offset}
                                                                            : items.item(items.starts.size() - 2);
    return items.item(items.indexAt(offset));
}

} // namespace

TextItem textItemAt(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
    if (!isWithin(text, offset))
        return {};
    const TextItem at = span(text, offset, kind);
    return at.start < at.end ? at : TextItem{};
}

TextItem textItemBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
    if (!isWithin(text, offset))
        return {};
    const Items items{boundaries(text, kind)};
    const size_t index = items.indexAt(span(text, offset, kind).start);
    return index > 0 ? items.item(index - 1) : TextItem{};
}

TextItem textItemAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
    if (!isWithin(text, offset))
        return {};
    const Items items{boundaries(text, kind)};
    return items.item(items.indexAt(span(text, offset, kind).end));
}

} // namespace ravo
