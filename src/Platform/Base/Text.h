#pragma once

// Text operations that give the same result in every locale. Any thread.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string_view>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(const QString& text, Context& context) const {
        return fmt::formatter<std::string_view>::format(text.toStdString(), context);
    }
};

namespace ravo {

/// Formats in one pass, and always with a point as the decimal separator.
template <typename... Arguments>
QString formatText(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    return QString::fromStdString(fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

/// None unless all of the bytes are valid UTF-8. A leading byte-order mark is dropped.
std::optional<QString> decodeUtf8(QByteArrayView bytes);

/// A whole decimal integer with an optional sign and nothing around it.
std::optional<std::int64_t> parseInt(QStringView text);

/// A whole decimal number with an optional sign and exponent. "inf" and "nan" are numbers too.
std::optional<double> parseDouble(QStringView text);

/// None for an empty text.
std::optional<QString> nonEmpty(QString text);

/// Trims spaces and tabs but, unlike QString::trimmed, no line breaks.
QString trimmedSpaces(QStringView text);

/// Splits at every kind of line break; CR LF counts as one. Empty lines are kept.
QStringList splitLines(QStringView text);

bool equalsIgnoringCase(QStringView left, QStringView right);

// A character, in these three, is what a reader takes for one: a grapheme cluster.
qsizetype characterCount(QStringView text);
QString firstCharacters(QStringView text, qsizetype count);
QString lastCharacters(QStringView text, qsizetype count);

} // namespace ravo
