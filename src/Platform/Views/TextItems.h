#pragma once

#include <QAccessible>
#include <QString>

// The characters, words, sentences and line of a text, as a screen reader asks for them by offset. Any thread.

namespace ravo {

/// A run of a text, from its start to its end offset; none has both at -1.
struct TextItem {
    int start = -1;
    int end = -1;

    bool operator==(const TextItem&) const = default;
};

/// The item of that kind at the offset. At the end of the text it is the last word, sentence or line, but no
/// character; outside the text there is none. A word runs from its start to the next word's, as a reader's word
/// navigation expects, and the spaces before the first word are an item of their own.
TextItem textItemAt(const QString& text, int offset, QAccessible::TextBoundaryType kind);
/// The item just before the one at the offset, or before the end of the text when the offset is there.
TextItem textItemBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind);
/// The item just after the one at the offset.
TextItem textItemAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind);

} // namespace ravo
