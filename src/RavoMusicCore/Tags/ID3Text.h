#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Texts inside ID3v2 frames, in the four encodings the format knows. Any thread.

namespace ravo::id3 {

/// The first byte of a frame that holds text. Files carry other values too.
enum class Encoding : quint8 { latin1 = 0, utf16 = 1, utf16BigEndian = 2, utf8 = 3 };

/// Cuts the next text and its terminator off the front of `bytes`, and returns the text's bytes.
/// Without a terminator the text is all that is left.
QByteArrayView takeTerminated(QByteArrayView& bytes, Encoding encoding);

/// The characters of `bytes`, NULs included and byte-order marks left out; nothing for bytes that
/// are not valid in the encoding.
std::optional<QString> decodeCharacters(QByteArrayView bytes, Encoding encoding);

/// Each of the terminated texts that `bytes` hold, empty ones too; nothing when one is not valid in the encoding.
std::optional<QStringList> decodeValues(QByteArrayView bytes, Encoding encoding);

/// A text for display: its NUL-separated values joined by `separator`, trimmed; nothing when empty.
std::optional<QString> decodeID3String(QByteArrayView bytes, Encoding encoding, QStringView separator = {});

/// UTF-16 with a byte-order mark, the one Unicode encoding of ID3v2.3. No terminator.
QByteArray encodeUtf16(QStringView text);

} // namespace ravo::id3
