#pragma once

#include <QByteArray>

#include <string_view>
#include <vector>

namespace ravo {

/// The text of a JSON object, cut around one long list in it. Parsing a text takes several times its size in memory;
/// the runs can be parsed one by one instead, and side by side. Any thread.
struct CutJson {
    /// The object with that list emptied. All of the text, if it has no such list.
    QByteArray rest;
    /// The list's elements, some kilobytes of them to a run, without the commas between runs. Views into the text.
    std::vector<QByteArrayView> runs;

    /// Checks nothing: the text is valid JSON if the rest and every `list` are.
    static CutJson around(QByteArrayView text, std::string_view key);

    /// A run as a list of its own.
    QByteArray list(std::size_t run) const;
};

} // namespace ravo
