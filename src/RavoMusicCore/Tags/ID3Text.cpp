/*
 * Splits and decodes the text bytes of ID3v2 frames, and encodes new text as UTF-16.
 * takeTerminated finds where a text ends, decodeCharacters turns bytes into characters, and
 * decodeValues and decodeID3String build a list or one display string on top of it. Bytes that are
 * invalid in a known encoding give nothing instead of a partly decoded text.
 */
#include "RavoMusicCore/Tags/ID3Text.h"

#include "Platform/Base/Text.h"

#include <QtEndian>

#include <utility>

namespace ravo::id3 {

namespace {

constexpr char16_t byteOrderMark = 0xFEFF;
constexpr char16_t swappedByteOrderMark = 0xFFFE;

// isBigEndian is only the order to start with. FE FF 00 41 read as little-endian begins with the
// swapped mark, which flips the order, and the next unit is A. The order then holds for later
// values until another swapped mark. An odd last byte is ignored.
std::optional<QString> decodeUtf16(QByteArrayView bytes, bool isBigEndian) {
    QString text;
    text.reserve(bytes.size() / 2);
    bool startsValue = true;
    for (qsizetype at = 0; at + 2 <= bytes.size(); at += 2) {
        const char* first = bytes.data() + at;
        const char16_t unit = isBigEndian ? qFromBigEndian<quint16>(first) : qFromLittleEndian<quint16>(first);
        // Each value of a list has a mark of its own.
        const bool isMark = startsValue && (unit == byteOrderMark || unit == swappedByteOrderMark);
        if (!isMark)
            text += QChar(unit);
        else if (unit == swappedByteOrderMark)
            isBigEndian = !isBigEndian;
        startsValue = unit == 0;
    }
    return text.isValidUtf16() ? std::optional(text) : std::nullopt;
}

} // namespace

QByteArrayView takeTerminated(QByteArrayView& bytes, Encoding encoding) {
    const qsizetype unit = encoding == Encoding::utf16 || encoding == Encoding::utf16BigEndian ? 2 : 1;
    for (qsizetype at = 0; at + unit <= bytes.size(); at += unit) {
        // For two-byte encodings both bytes of one unit must be zero. In 41 00 00 42 the zeros
        // belong to different units, so nothing ends there.
        if (bytes[at] == 0 && bytes[at + unit - 1] == 0)
            return std::exchange(bytes, bytes.sliced(at + unit)).first(at);
    }
    // Drops half a unit at the end: five bytes of UTF-16 give a text of four.
    const qsizetype wholeUnits = bytes.size() - bytes.size() % unit;
    return std::exchange(bytes, QByteArrayView()).first(wholeUnits);
}

std::optional<QString> decodeCharacters(QByteArrayView bytes, Encoding encoding) {
    switch (encoding) {
    case Encoding::latin1:
        return QString::fromLatin1(bytes);
    case Encoding::utf16:
        return decodeUtf16(bytes, false);
    case Encoding::utf16BigEndian:
        return decodeUtf16(bytes, true);
    case Encoding::utf8:
        return decodeUtf8(bytes);
    }
    // Reached for encoding bytes outside the enum. Latin-1 accepts any bytes, so this path always
    // gives a string.
    return decodeUtf8(bytes).value_or(QString::fromLatin1(bytes));
}

std::optional<QStringList> decodeValues(QByteArrayView bytes, Encoding encoding) {
    QStringList values;
    while (!bytes.isEmpty()) {
        // Each call shortens a view that is not empty, so the loop ends. A terminator at the very
        // end adds no empty value.
        std::optional<QString> value = decodeCharacters(takeTerminated(bytes, encoding), encoding);
        if (!value)
            return std::nullopt;
        values.append(std::move(*value));
    }
    return values;
}

std::optional<QString> decodeID3String(QByteArrayView bytes, Encoding encoding, QStringView separator) {
    const std::optional<QString> characters = decodeCharacters(bytes, encoding);
    if (!characters)
        return std::nullopt;
    QString text;
    // Skipping empty parts keeps a closing NUL from adding a separator: Rock, NUL, Pop, NUL with a
    // slash gives Rock/Pop.
    for (const QStringView value : characters->tokenize(QChar(u'\0'), Qt::SkipEmptyParts)) {
        if (!text.isEmpty())
            text += separator;
        text += value;
    }
    text = text.trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QByteArray encodeUtf16(QStringView text) {
    QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
    qToLittleEndian<quint16>(byteOrderMark, bytes.data());
    if (!text.isEmpty())
        qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data() + 2);
    return bytes;
}

} // namespace ravo::id3
