#include "RavoMusicCore/Engine/LyricsParserEngine.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Numbers.h"
#include "Platform/Base/ReplaceFile.h"
#include "RavoMusicCore/Engine/TextLines.h"
#include "RavoMusicCore/Services/LyricsSidecar.h"

#include <clocale>
#include <cstdlib>

namespace ravo::LyricsParserEngine {

namespace {

struct TextTag {
    const char* key;
    std::optional<QString> ParsedLyrics::*field;
};

constexpr TextTag textTags[] = {
    {"ti", &ParsedLyrics::title},
    {"ar", &ParsedLyrics::artist},
    {"al", &ParsedLyrics::album},
};

/// Whether the user saw these bytes in the editor, or they hold nothing to lose. Any others, such as a file that is
/// not text, one that another program wrote since the editor opened or the sidecar of a track whose lyrics were linked
/// from elsewhere, the save must not take away.
bool wasShown(const QByteArray& existing, const std::optional<LyricsFile>& openedFrom) {
    if (openedFrom && openedFrom->bytes == existing)
        return true;
    const std::optional<QString> text = decodeLyricsText(existing);
    return text && text->trimmed().isEmpty();
}

/// Beside the sidecar as "<its name>.bak", or where that holds other bytes, as the first free "<its name>.<n>.bak":
/// an earlier backup may be the only copy of what the user had.
void keepAside(const FilePath& sidecar, const QByteArray& existing) {
    for (int number = 0;; ++number) {
        const FilePath backup =
            sidecar.appending(number == 0 ? QByteArray(".bak") : formatText(".{}.bak", number).toUtf8());
        if (!fileExists(backup))
            return replaceFile(backup, existing);
        if (tryReadFile(backup) == existing)
            return;
    }
}

/// Any number of the C language, hexadecimal ones included, that fills the text and fits a double.
std::optional<double> parseNumber(QStringView text) {
    static const locale_t posix = newlocale(LC_ALL_MASK, "C", nullptr);
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    char* end = nullptr;
    errno = 0;
    const double number = strtod_l(bytes.constData(), &end, posix);
    return errno == 0 && end == bytes.constEnd() ? std::optional(number) : std::nullopt;
}

std::optional<double> parseTimestampToken(QStringView token) {
    const QList<QStringView> pieces = token.split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 2 && pieces.size() != 3)
        return std::nullopt;
    const auto minutes = parseNumber(pieces[0]);
    const auto seconds = parseNumber(pieces[1]);
    const auto fraction = pieces.size() == 3 ? parseNumber(pieces[2]) : 0.0;
    if (!minutes || !seconds || !fraction)
        return std::nullopt;
    return *minutes * 60 + *seconds + *fraction / (pieces.last().size() == 3 ? 1000 : 100);
}

/// False if `token` is no tag. One with an unknown key still is.
bool applyTag(QStringView token, ParsedLyrics& lyrics) {
    const qsizetype colon = token.indexOf(u':');
    if (colon < 0)
        return false;
    const QString key = trimmedSpaces(token.first(colon)).toLower();
    const QString value = trimmedSpaces(token.sliced(colon + 1));
    for (const TextTag& tag : textTags) {
        if (key == QLatin1String(tag.key))
            lyrics.*tag.field = value;
    }
    if (const auto milliseconds = key == u"offset" ? parseNumber(value) : std::nullopt)
        lyrics.offsetSeconds = *milliseconds / 1000;
    return true;
}

struct Entry {
    double stamp = 0;
    QString words;
};

void parseLine(QStringView line, ParsedLyrics& lyrics, std::vector<Entry>& entries) {
    std::vector<double> stamps;
    qsizetype consumedEnd = 0;
    std::optional<qsizetype> tokenStart;
    for (qsizetype index = 0; index < line.size(); ++index) {
        if (line[index] == u'[')
            tokenStart = index + 1;
        if (line[index] != u']' || !tokenStart)
            continue;
        const QString token = trimmedSpaces(line.sliced(*tokenStart, index - *tokenStart));
        tokenStart.reset();
        const auto stamp = parseTimestampToken(token);
        if (stamp)
            stamps.push_back(*stamp);
        if (stamp || applyTag(token, lyrics))
            consumedEnd = index + 1;
    }

    const QString words = trimmedSpaces(line.sliced(consumedEnd));
    for (const double stamp : stamps)
        entries.push_back({stamp, words});
}

} // namespace

ParsedLyrics parse(const QString& text, std::optional<FilePath> sourceURL) {
    ParsedLyrics lyrics{.sourceURL = std::move(sourceURL)};
    std::vector<Entry> entries;
    for (const QString& line : trimmedLines(text))
        parseLine(line, lyrics, entries);

    // Only now is the offset known: its tag may stand anywhere.
    for (Entry& entry : entries)
        lyrics.lines.emplace_back(makeUuid(), entry.stamp + lyrics.offsetSeconds, std::move(entry.words));
    std::ranges::stable_sort(lyrics.lines, {}, &LyricLine::timestamp);
    return lyrics;
}

QString serialize(const ParsedLyrics& lyrics) {
    QStringList lines;
    for (const TextTag& tag : textTags) {
        if (const QString value = (lyrics.*tag.field).value_or(""); !value.isEmpty())
            lines.append(formatText("[{}:{}]", tag.key, value));
    }

    std::int64_t offsetMilliseconds = 0;
    if (std::abs(lyrics.offsetSeconds) > 0.001) {
        offsetMilliseconds = saturatingCast<std::int64_t>(std::round(lyrics.offsetSeconds * 1000));
        lines.append(formatText("[offset:{}]", offsetMilliseconds));
    }

    for (LyricLine line : lyrics.lines) {
        // The reader adds the offset again.
        line.timestamp -= static_cast<double>(offsetMilliseconds) / 1000;
        lines.append(u'[' + line.formattedTimestamp() + u']' + line.text);
    }
    return lines.join(u'\n') + u'\n';
}

std::optional<ParsedLyrics> loadSidecar(const FilePath& audioURL) {
    const auto sidecar = findSidecarURL(audioURL);
    const auto file = sidecar ? readLyricsFile(*sidecar) : std::nullopt;
    return file ? std::optional(parse(file->text, sidecar)) : std::nullopt;
}

FilePath saveSidecar(const QString& text, const FilePath& audioURL, const std::optional<LyricsFile>& openedFrom) {
    // Over the one there is, so that no second sidecar of another case disagrees with it.
    const FilePath sidecar = findSidecarURL(audioURL).value_or(audioURL.withoutExtension().appending(".lrc"));
    if (isRegularFile(sidecar)) {
        if (const QByteArray existing = readFile(sidecar); !wasShown(existing, openedFrom))
            keepAside(sidecar, existing);
    }
    if (!openedFrom)
        replaceFile(sidecar, text.toUtf8());
    else
        replaceFile(sidecar, openedFrom->text == text ? openedFrom->bytes : inFormOf(text, *openedFrom));
    return sidecar;
}

} // namespace ravo::LyricsParserEngine
