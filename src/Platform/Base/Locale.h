#pragma once

// Text operations that depend on a locale. Any thread.

#include <QByteArray>
#include <QStringList>

namespace ravo {

/// The user's language tags, most wanted first.
QStringList preferredLanguageTags();

/// Orders by the user's locale, ignoring case but not accents. Negative, zero or positive.
int compareLocalized(QStringView left, QStringView right);

/// Bytes that order, by plain comparison, as compareLocalized orders their texts.
QByteArray collationKey(QStringView text);

/// The form in which texts that differ only in case or in Unicode composition are equal.
QString foldedCase(const QString& text);

/// As foldedCase, and without accents.
QString foldedCaseAndAccents(const QString& text);

/// A number with the language's digits and separators. Halves round to even.
QString formatLocalizedNumber(double number, const QString& languageTag, int minimumDecimals, int maximumDecimals);

} // namespace ravo
