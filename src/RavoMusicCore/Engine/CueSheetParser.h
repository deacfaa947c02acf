#pragma once

#include "RavoMusicCore/Engine/CueSheet.h"

/// Reads CUE sheets. Any thread.
namespace ravo::CueSheetParser {

/// None unless some track has a readable INDEX 01. The total duration, if known, ends the last track.
std::optional<CueSheet> parse(const QString& text, std::optional<double> totalDurationSeconds = std::nullopt);

/// Also none if the file cannot be read as UTF-8.
std::optional<CueSheet> parseFile(const FilePath& url);

} // namespace ravo::CueSheetParser
