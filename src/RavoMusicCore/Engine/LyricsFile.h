#pragma once

#include "Platform/Base/FilePath.h"

#include <QString>

// Lyrics files as other programs write them: in UTF-8, or in UTF-16 with a byte-order mark, with any line ends. Any
// thread.

namespace ravo::LyricsParserEngine {

/// A lyrics file as it was read, and its text as an editor shows it: without a byte-order mark, every line ending in
/// a line feed alone.
struct LyricsFile {
    /// None for bytes that are not text (see decodeLyricsText).
    static std::optional<LyricsFile> decode(FilePath path, QByteArray bytes);

    FilePath path;
    QByteArray bytes;
    QString text;
};

/// The characters after the byte-order mark, line ends and all, of UTF-8 with or without the mark or of UTF-16 with
/// one. None for any other bytes, and for any that hold a NUL.
std::optional<QString> decodeLyricsText(QByteArrayView bytes);

/// None if the file cannot be read, or not as text.
std::optional<LyricsFile> readLyricsFile(const FilePath& path);

/// `text`, which an editor made from `file`, in the file's encoding and with its byte-order mark. Each line that the
/// text kept keeps its own line end; one edited or added takes the end of the file's first line.
QByteArray inFormOf(const QString& text, const LyricsFile& file);

} // namespace ravo::LyricsParserEngine
