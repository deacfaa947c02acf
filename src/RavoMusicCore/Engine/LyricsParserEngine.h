#pragma once

#include "RavoMusicCore/Engine/LyricsFile.h"
#include "RavoMusicCore/Engine/ParsedLyrics.h"

/// Reads and writes LRC lyrics, and the sidecar file that holds them beside an audio file. Any thread.
namespace ravo::LyricsParserEngine {

/// Skips whatever it cannot use.
ParsedLyrics parse(const QString& text, std::optional<FilePath> sourceURL = std::nullopt);

/// Text that parse() reads back with the same times.
QString serialize(const ParsedLyrics& lyrics);

/// None if there is no sidecar, or it cannot be read as text.
std::optional<ParsedLyrics> loadSidecar(const FilePath& audioURL);

/// Writes `text` over the sidecar there is, whatever the case of its extension, or else as "<name>.lrc", and returns
/// its path. A sidecar that the user has not seen in the editor as `openedFrom`, such as one that cannot be read as
/// text, is kept as "<its name>.bak" unless it is blank; where that name holds other bytes, as "<its name>.1.bak", and
/// so on. Text edited from `openedFrom` keeps that file's form (see inFormOf); unchanged, it is the file's own bytes.
/// Other text is written as UTF-8. Throws FileError.
FilePath saveSidecar(
    const QString& text, const FilePath& audioURL, const std::optional<LyricsFile>& openedFrom = std::nullopt);

} // namespace ravo::LyricsParserEngine
