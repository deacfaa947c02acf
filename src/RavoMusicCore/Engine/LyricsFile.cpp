#include "RavoMusicCore/Engine/LyricsFile.h"

#include "Platform/Base/Files.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace ravo::LyricsParserEngine {

namespace {

/// How the characters are stored, by the byte-order mark that the file begins with.
struct Form {
    QByteArrayView mark;
    QStringConverter::Encoding encoding;
};

/// A file without a mark is UTF-8.
constexpr std::array forms{
    Form{"\xEF\xBB\xBF", QStringConverter::Utf8},
    Form{"\xFF\xFE", QStringConverter::Utf16LE},
    Form{"\xFE\xFF", QStringConverter::Utf16BE},
    Form{"", QStringConverter::Utf8},
};

const Form& formOf(QByteArrayView bytes) {
    return *std::ranges::find_if(forms, [&](const Form& form) { return bytes.startsWith(form.mark); });
}

/// A marked file has its one mark; another one after it is a character of the text.
constexpr auto keepingMarks = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

struct Line {
    QStringView content;
    QStringView end; ///< Empty only for a last line without an end.
};

std::vector<Line> splitKeepingEnds(QStringView text) {
    std::vector<Line> lines;
    while (!text.isEmpty()) {
        const qsizetype length =
            std::ranges::find_if(text, [](QChar c) { return c == u'\r' || c == u'\n'; }) - text.begin();
        const QStringView rest = text.sliced(length);
        const qsizetype endSize = rest.startsWith(u"\r\n") ? 2 : std::min<qsizetype>(rest.size(), 1);
        lines.push_back({text.first(length), rest.first(endSize)});
        text = rest.sliced(endSize);
    }
    return lines;
}

/// The comparison is quadratic; beyond this, lines between the first and the last change count as changed.
constexpr std::size_t maximumComparedPairs = 1 << 22;

/// For each of the edited lines, the original line that it was kept as, by a longest run of kept lines in order;
/// none for a line that was edited or added.
std::vector<std::optional<std::size_t>> keptLines(const std::vector<Line>& original, const std::vector<Line>& edited) {
    const auto same = [&](std::size_t from, std::size_t to) { return original[from].content == edited[to].content; };
    std::vector<std::optional<std::size_t>> kept(edited.size());
    std::size_t head = 0;
    while (head < original.size() && head < edited.size() && same(head, head)) {
        kept[head] = head;
        ++head;
    }
    std::size_t tail = 0;
    while (head + tail < original.size() && head + tail < edited.size()
        && same(original.size() - 1 - tail, edited.size() - 1 - tail)) {
        kept[edited.size() - 1 - tail] = original.size() - 1 - tail;
        ++tail;
    }

    const std::size_t rows = original.size() - head - tail;
    const std::size_t columns = edited.size() - head - tail;
    if (rows * columns > maximumComparedPairs)
        return kept;
    // keptAfter[i][j]: how many lines the originals from i and the edited from j have in common, in order.
    std::vector<std::uint16_t> keptAfter((rows + 1) * (columns + 1));
    const auto at = [&](std::size_t row, std::size_t column) -> std::uint16_t& {
        return keptAfter[row * (columns + 1) + column];
    };
    for (std::size_t row = rows; row-- > 0;) {
        for (std::size_t column = columns; column-- > 0;) {
            at(row, column) = same(head + row, head + column) ? static_cast<std::uint16_t>(at(row + 1, column + 1) + 1)
                                                              : std::max(at(row + 1, column), at(row, column + 1));
        }
    }
    for (std::size_t row = 0, column = 0; row < rows && column < columns;) {
        if (same(head + row, head + column))
            kept[head + column++] = head + row++;
        else if (at(row + 1, column) >= at(row, column + 1))
            ++row;
        else
            ++column;
    }
    return kept;
}

} // namespace

std::optional<QString> decodeLyricsText(QByteArrayView bytes) {
    const Form& form = formOf(bytes);
    const QByteArrayView characters = bytes.sliced(form.mark.size());
    if (form.encoding != QStringConverter::Utf8 && characters.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(form.encoding, keepingMarks);
    QString text = decoder.decode(characters);
    // A NUL is no character of a text file: this is what UTF-32 looks like read as UTF-16, and UTF-16 without its
    // mark read as UTF-8.
    if (decoder.hasError() || !text.isValidUtf16() || text.contains(u'\0'))
        return std::nullopt;
    return text;
}

std::optional<LyricsFile> LyricsFile::decode(FilePath path, QByteArray bytes) {
    std::optional<QString> text = decodeLyricsText(bytes);
    if (!text)
        return std::nullopt;
    text->replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return LyricsFile{std::move(path), std::move(bytes), std::move(*text)};
}

std::optional<LyricsFile> readLyricsFile(const FilePath& path) {
    std::optional<QByteArray> bytes = tryReadFile(path);
    return bytes ? LyricsFile::decode(path, std::move(*bytes)) : std::nullopt;
}

QByteArray inFormOf(const QString& text, const LyricsFile& file) {
    const Form& form = formOf(file.bytes);
    const QString characters = decodeLyricsText(file.bytes).value_or(QString());
    const std::vector<Line> original = splitKeepingEnds(characters);
    const std::vector<Line> edited = splitKeepingEnds(text);
    const std::vector<std::optional<std::size_t>> kept = keptLines(original, edited);
    // Where the file mixes them, it has mostly been added to by another program, and its first line end is still
    // the one its writer chose. A file of one line has no line end of its own.
    const QStringView newEnd = original.empty() || original.front().end.isEmpty() ? u"\n" : original.front().end;

    QString laidOut;
    laidOut.reserve(text.size() + text.size() / 8);
    for (std::size_t index = 0; index < edited.size(); ++index) {
        laidOut += edited[index].content;
        if (edited[index].end.isEmpty())
            continue;
        const std::optional<std::size_t> from = kept[index];
        const QStringView end = from && !original[*from].end.isEmpty() ? original[*from].end : newEnd;
        // After a carriage return, a line feed would make one line end of the two, and this empty line would go.
        laidOut += end == u"\n" && laidOut.endsWith(u'\r') && edited[index].content.isEmpty() ? u"\r" : end;
    }
    QStringEncoder encoder(form.encoding, QStringConverter::Flag::Stateless);
    return form.mark.toByteArray() + QByteArray(encoder.encode(laidOut));
}

} // namespace ravo::LyricsParserEngine
