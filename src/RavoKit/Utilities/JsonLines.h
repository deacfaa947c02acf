#pragma once

#include "Platform/Base/Files.h"
#include "Platform/Base/JsonCoding.h"

// Reads files of one JSON record to a line. Any thread.

namespace ravo {

/// The wanted records of a file with one JSON object to a line, from the last line backwards and at most `limit`.
/// Lines that do not decode are passed over, and a file that cannot be read has none.
template <typename Record, typename Predicate>
std::vector<Record> readJsonLinesNewestFirst(const FilePath& file, Predicate isWanted, std::size_t limit = SIZE_MAX) {
    const QByteArrayList lines = tryReadFile(file).value_or("").split('\n');
    std::vector<Record> records;
    for (auto line = lines.rbegin(); line != lines.rend() && records.size() < limit; ++line) {
        if (auto record = tryDecodeJson<Record>(*line); record && isWanted(*record))
            records.push_back(std::move(*record));
    }
    return records;
}

} // namespace ravo
