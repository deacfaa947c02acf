#pragma once

#include "RavoMusicCore/Engine/ParsedLyrics.h"

/// Reads and writes LRC lyrics, and the sidecar file that holds them beside an audio file. Any thread.
namespace ravo::LyricsParserEngine {

/// Skips whatever it cannot use.
ParsedLyrics parse(const QString& text, std::optional<FilePath> sourceURL = std::nullopt);

/// Text that parse() reads back with the same times.
QString serialize(const ParsedLyrics& lyrics);

/// A lyrics file as it was read, and its text as an editor shows it: without a byte-order mark, every line ending in
/// a line feed alone.
struct LyricsFile {
    FilePath path;
    QByteArray bytes;
    QString text;
};

/// None if the file cannot be read as UTF-8.
std::optional<LyricsFile> readLyricsFile(const FilePath& path);

/// None if there is no sidecar, or it cannot be read as UTF-8.
std::optional<ParsedLyrics> loadSidecar(const FilePath& audioURL);

/// Writes `text` and returns the sidecar's path. A sidecar in another encoding, which the user can never have seen in
/// the editor, is kept as "<name>.lrc.bak". Text edited from `openedFrom` keeps that file's form: its byte-order mark,
/// and its first line end on every line; unchanged, it is the file's own bytes. Other text is written as it is.
/// Throws FileError.
FilePath saveSidecar(
    const QString& text, const FilePath& audioURL, const std::optional<LyricsFile>& openedFrom = std::nullopt);

} // namespace ravo::LyricsParserEngine
