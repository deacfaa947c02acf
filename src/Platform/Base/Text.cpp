/*
 * Parses, trims, splits and counts text without consulting the locale. Failed parses come back as
 * an empty optional rather than an exception. The functions for reader-visible characters walk
 * grapheme boundaries, so they never cut a cluster in two.
 */
#include "Platform/Base/Text.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <charconv>

namespace ravo {
namespace {

// The number must use up the whole text: "12 " stops before the space and gives none, as does an
// empty text or a value out of range. "+5" loses its plus and gives 5, while "+-5" keeps it and is
// refused.
template <typename Number>
std::optional<Number> parseNumber(QStringView text) {
    // from_chars accepts a minus sign only.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);
    const QByteArray digits = text.toUtf8();
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end())
        return std::nullopt;
    return number;
}

// The Unicode category takes in the no-break space as well as the ordinary one.
bool isSpace(QChar character) {
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

// The range from line feed to carriage return also covers vertical tab and form feed; the others
// are next line, line separator and paragraph separator.
bool isLineBreak(QChar character) {
    const char16_t code = character.unicode();
    return (code >= u'\n' && code <= u'\r') || code == 0x85 || code == 0x2028 || code == 0x2029;
}

} // namespace

std::optional<QString> decodeUtf8(QByteArrayView bytes) {
    // Stateless, so a sequence cut off at the end is an error and not held back for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<std::int64_t> parseInt(QStringView text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<double> parseDouble(QStringView text) {
    return parseNumber<double>(text);
}

std::optional<QString> nonEmpty(QString text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString trimmedSpaces(QStringView text) {
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text.toString();
}

// There is one more line than there are breaks, so an empty text gives one empty line. In "a\r\nb"
// the break at index 1 adds "a", the line feed at 2 is skipped, and the rest from 3 adds "b".
QStringList splitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!isLineBreak(text[index]))
            continue;
        lines.append(text.sliced(start, index - start).toString());
        if (text.sliced(index).startsWith(u"\r\n"))
            ++index;
        start = index + 1;
    }
    lines.append(text.sliced(start).toString());
    return lines;
}

bool equalsIgnoringCase(QStringView left, QStringView right) {
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

qsizetype characterCount(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder returns -1 past the last boundary, which ends the loop, at once for an empty
    // text.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString firstCharacters(QStringView text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    // Stopping at the end of the text keeps that -1 out of `end`, so a count that is too large
    // gives the whole text, and zero or less gives none.
    for (; count > 0 && end < text.size(); --count)
        end = finder.toNextBoundary();
    return text.first(end).toString();
}

QString lastCharacters(QStringView text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = text.size();
    for (; count > 0 && start > 0; --count)
        start = finder.toPreviousBoundary();
    return text.sliced(start).toString();
}

} // namespace ravo
