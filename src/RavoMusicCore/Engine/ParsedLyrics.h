#pragma once

#include "Platform/Base/JsonCoding.h"

// Synced lyrics as values. Any thread.

namespace ravo {

struct LyricLine {
    LyricLine() = default;
    /// A time stamp below 0, or one that is not a number, becomes 0.
    LyricLine(Uuid id, double timestamp, QString text);

    Uuid id;
    /// In seconds, with the file's offset already added.
    double timestamp = 0;
    QString text;

    /// Minutes, seconds and hundredths: "01:23.46".
    QString formattedTimestamp() const;

    bool operator==(const LyricLine&) const = default;

    static constexpr auto jsonFields() {
        return std::tuple{jsonField("id", &LyricLine::id), jsonField("timestamp", &LyricLine::timestamp),
            jsonField("text", &LyricLine::text)};
    }
};

struct LyricsWindow {
    std::optional<LyricLine> active;
    std::vector<LyricLine> upcoming;
};

/// The content of one LRC file.
struct ParsedLyrics {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    double offsetSeconds = 0;
    /// In order of time.
    std::vector<LyricLine> lines;
    std::optional<FilePath> sourceURL;

    /// Whether the time stamps say anything.
    bool isSynced() const;
    /// The line being sung; none before the first.
    std::optional<int> activeLineIndex(double seconds) const;
    /// That line, and up to `upcomingCount` after it.
    LyricsWindow window(double seconds, int upcomingCount) const;

    bool operator==(const ParsedLyrics&) const = default;

    static constexpr auto jsonFields() {
        return std::tuple{jsonField("title", &ParsedLyrics::title), jsonField("artist", &ParsedLyrics::artist),
            jsonField("album", &ParsedLyrics::album), jsonField("offsetSeconds", &ParsedLyrics::offsetSeconds),
            jsonField("lines", &ParsedLyrics::lines), jsonField("sourceURL", &ParsedLyrics::sourceURL)};
    }
};

} // namespace ravo
