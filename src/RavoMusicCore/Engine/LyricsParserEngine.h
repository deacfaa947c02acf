#pragma once

#include "RavoMusicCore/Engine/ParsedLyrics.h"

/// Reads and writes LRC lyrics, and the sidecar file that holds them beside an audio file. Any thread.
namespace ravo::LyricsParserEngine {

/// Skips whatever it cannot use.
ParsedLyrics parse(const QString& text, std::optional<FilePath> sourceURL = std::nullopt);

/// Text that parse() reads back with the same times.
QString serialize(const ParsedLyrics& lyrics);

/// None if there is no sidecar, or it cannot be read as UTF-8.
std::optional<ParsedLyrics> loadSidecar(const FilePath& audioURL);

/// Writes `text` as it is and returns the sidecar's path. A sidecar in another encoding, which the user can never
/// have seen in the editor, is kept as "<name>.lrc.bak". Throws FileError.
FilePath saveSidecar(const QString& text, const FilePath& audioURL);

} // namespace ravo::LyricsParserEngine
