/*
 * Parses a CUE sheet in two passes. The first matches each line against a table of commands and
 * collects the values in a DraftSheet; the second drops tracks without a start, takes each track's
 * end from the next one's start and fills in missing names. Order matters in the first pass, since
 * TITLE and PERFORMER describe the album until the first TRACK and the latest track from then on.
 */
#include "RavoMusicCore/Engine/CueSheetParser.h"

#include "Platform/Base/Files.h"
#include "RavoMusicCore/Engine/TextLines.h"

namespace ravo::CueSheetParser {

namespace {

// CUE timestamps count minutes, seconds and frames, with 75 frames to the second.
constexpr double framesPerSecond = 75;

struct DraftTrack {
    std::int64_t number = 0;
    QString title;
    QString performer;
    // Stays empty if INDEX 01 is missing or unreadable, and parse() then leaves the track out.
    std::optional<double> index01Seconds;
};

struct DraftSheet {
    CueSheet sheet;
    /// The last one is the current track.
    std::vector<DraftTrack> tracks;
};

QString unquote(const QString& value) {
    const QString text = value.trimmed();
    // The size check keeps a lone quotation mark from counting as both the opening and the closing
    // one.
    const bool isQuoted = text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"');
    return isQuoted ? text.sliced(1, text.size() - 2) : text;
}

QString firstWord(const QString& value) {
    return value.simplified().section(u' ', 0, 0);
}

// Drops what follows the name on a FILE line: both `"a b.flac" WAVE` and `a.flac WAVE` lose their
// last word. Without a closing quote the first word is taken.
QString extractFirstQuotedOrToken(const QString& value) {
    const QString text = trimmedSpaces(value);
    const qsizetype closingQuote = text.startsWith(u'"') ? text.indexOf(u'"', 1) : -1;
    return closingQuote > 0 ? text.sliced(1, closingQuote - 1) : firstWord(text);
}

// "03:30:45" gives 3 * 60 + 30 + 45 / 75 = 210.6 seconds.
std::optional<double> parseCueTimestamp(QStringView text) {
    const QList<QStringView> pieces = text.split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return std::nullopt;
    const auto minutes = parseDouble(pieces[0]);
    const auto seconds = parseDouble(pieces[1]);
    const auto frames = parseDouble(pieces[2]);
    if (!minutes || !seconds || !frames)
        return std::nullopt;
    const double time = *minutes * 60 + *seconds + *frames / framesPerSecond;
    return std::isfinite(time) ? std::optional(time) : std::nullopt;
}

struct Command {
    const char* prefix;
    void (*apply)(DraftSheet& draft, const QString& value);
};

constexpr Command commands[] = {
    {"REM GENRE ", [](DraftSheet& draft, const QString& value) { draft.sheet.genre = unquote(value); }},
    {"REM DATE ", [](DraftSheet& draft, const QString& value) { draft.sheet.year = unquote(value); }},
    {"FILE ",
        [](DraftSheet& draft, const QString& value) { draft.sheet.audioFileName = extractFirstQuotedOrToken(value); }},
    {"TRACK ",
        [](DraftSheet& draft, const QString& value) {
            if (const auto number = parseInt(firstWord(value)))
                draft.tracks.push_back({.number = *number});
        }},
    {"TITLE ",
        [](DraftSheet& draft, const QString& value) {
            (draft.tracks.empty() ? draft.sheet.albumTitle : draft.tracks.back().title) = unquote(value);
        }},
    {"PERFORMER ",
        [](DraftSheet& draft, const QString& value) {
            (draft.tracks.empty() ? draft.sheet.albumPerformer : draft.tracks.back().performer) = unquote(value);
        }},
    {"INDEX 01 ",
        [](DraftSheet& draft, const QString& value) {
            if (!draft.tracks.empty())
                draft.tracks.back().index01Seconds = parseCueTimestamp(trimmedSpaces(value));
        }},
};

void applyLine(DraftSheet& draft, const QString& line) {
    for (const Command& command : commands) {
        const QLatin1String prefix(command.prefix);
        // Upper-casing can lengthen a text, for instance when a ligature becomes two letters, so a
        // match alone does not prove that the line is long enough for sliced().
        if (line.left(prefix.size()).toUpper() == prefix && line.size() >= prefix.size())
            return command.apply(draft, line.sliced(prefix.size()));
    }
}

} // namespace

std::optional<CueSheet> parse(const QString& text, std::optional<double> totalDurationSeconds) {
    DraftSheet draft;
    for (const QString& line : trimmedLines(text))
        applyLine(draft, line);

    auto& [sheet, tracks] = draft;
    // This has to come before the loop, which reads every start unchecked. With track 2 dropped,
    // track 1 runs on to the start of track 3.
    std::erase_if(tracks, [](const DraftTrack& track) { return !track.index01Seconds; });
    if (tracks.empty())
        return std::nullopt;

    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        sheet.tracks.emplace_back(track->number, nonEmpty(track->title).value_or(formatText("Track {}", track->number)),
            nonEmpty(track->performer).value_or(sheet.albumPerformer), *track->index01Seconds,
            track + 1 == tracks.end() ? totalDurationSeconds : track[1].index01Seconds);
    }
    sheet.albumTitle = nonEmpty(sheet.albumTitle).value_or("CUE Album");
    sheet.albumPerformer = nonEmpty(sheet.albumPerformer).value_or("Unknown Artist");
    return sheet;
}

std::optional<CueSheet> parseFile(const FilePath& url) {
    const auto text = tryReadUtf8File(url);
    return text ? parse(*text) : std::nullopt;
}

} // namespace ravo::CueSheetParser
