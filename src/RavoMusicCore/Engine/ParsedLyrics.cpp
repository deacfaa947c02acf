/*
 * Finds the lyric line that is current at a playback time, and the lines that follow it. The
 * window builds on the active index, which comes from a binary search and so relies on the lines
 * being sorted by time stamp.
 */
#include "RavoMusicCore/Engine/ParsedLyrics.h"

#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"

#include <algorithm>

namespace ravo {

LyricLine::LyricLine(Uuid id, double timestamp, QString text)
    : id(id), timestamp(timestamp > 0 ? timestamp : 0), text(std::move(text)) {}

QString LyricLine::formattedTimestamp() const {
    // Rounding comes before the split, so 59.999 s becomes 6000 hundredths and reads 01:00.00, not
    // 00:60.00.
    const auto hundredths = saturatingCast<std::uint64_t>(std::round(timestamp * 100));
    return formatText("{:02}:{:02}.{:02}", hundredths / 6000, hundredths % 6000 / 100, hundredths % 100);
}

bool ParsedLyrics::isSynced() const {
    return lines.size() > 1 || (lines.size() == 1 && lines.front().timestamp > 0);
}

std::optional<int> ParsedLyrics::activeLineIndex(double seconds) const {
    // With stamps 0, 5 and 9 and a time of 5, this finds the line at 9, so the result is index 1.
    const auto firstToCome =
        std::ranges::partition_point(lines, [seconds](const LyricLine& line) { return line.timestamp <= seconds; });
    if (firstToCome == lines.begin())
        return std::nullopt;
    return static_cast<int>(firstToCome - lines.begin() - 1);
}

LyricsWindow ParsedLyrics::window(double seconds, int upcomingCount) const {
    const auto active = activeLineIndex(seconds);
    const auto first = lines.begin() + (active ? *active + 1 : 0);
    const auto count = std::clamp<std::ptrdiff_t>(upcomingCount, 0, lines.end() - first);
    return {.active = active ? std::optional(first[-1]) : std::nullopt, .upcoming = {first, first + count}};
}

} // namespace ravo
