/*
 * Orders, folds and formats text through ICU, with Qt strings going in and coming out. Comparisons
 * and sort keys use one shared collator, made on first use, so both follow the same order. Folding
 * does not depend on the user's locale and ends in composed form, so its results can be compared
 * unit by unit.
 */
#include "Platform/Base/Locale.h"

#include "Platform/Base/Error.h"

#include <QLocale>

#include <unicode/coll.h>
#include <unicode/numberformatter.h>

#include <memory>

namespace ravo {
namespace {

/// Shares the view's storage.
icu::UnicodeString aliasOf(QStringView text) {
    // The false says that no terminating zero is promised, so ICU keeps to the length. The result
    // must not outlive the view's characters.
    return {false, text.utf16(), static_cast<int32_t>(text.size())};
}

QString textOf(const icu::UnicodeString& text) {
    return QString::fromUtf16(text.getBuffer(), text.length());
}

std::unique_ptr<const icu::Collator> makeCollator() {
    // The POSIX locale orders by code point, which nobody wants of a music library.
    const icu::Locale& user = icu::Locale::getDefault();
    const bool isPosix = std::string_view(user.getVariant()) == "POSIX" || std::string_view(user.getLanguage()) == "c";

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(isPosix ? icu::Locale::getRoot() : user, status));
    if (U_FAILURE(status))
        throw Error(u_errorName(status));
    // Case is only a tertiary difference, so at this strength "a" equals "A" but not "á".
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

const icu::Collator& userCollator() {
    static const auto collator = makeCollator();
    return *collator;
}

} // namespace

QStringList preferredLanguageTags() {
    return QLocale::system().uiLanguages();
}

int compareLocalized(QStringView left, QStringView right) {
    UErrorCode status = U_ZERO_ERROR;
    return userCollator().compare(aliasOf(left), aliasOf(right), status);
}

QByteArray collationKey(QStringView text) {
    const auto writeKey = [&](char* buffer, int32_t size) {
        return userCollator().getSortKey(aliasOf(text), reinterpret_cast<uint8_t*>(buffer), size);
    };
    char shortKey[256];
    // ICU returns the size it needs, closing zero included, even if the buffer is too small. Only
    // keys above 256 bytes are written twice.
    const int32_t size = writeKey(shortKey, sizeof shortKey);
    if (size <= int32_t{sizeof shortKey})
        return {shortKey, size};
    QByteArray key(size, Qt::Uninitialized);
    writeKey(key.data(), size);
    return key;
}

QString foldedCase(const QString& text) {
    // In ASCII, lower case is the folded form and nothing can compose, so ICU is not needed.
    if (std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() < 0x80; }))
        return QString::fromLatin1(text.toLatin1().toLower());
    return textOf(aliasOf(text).foldCase()).normalized(QString::NormalizationForm_C);
}

QString foldedCaseAndAccents(const QString& text) {
    QString decomposed = foldedCase(text).normalized(QString::NormalizationForm_D);
    // Decomposed, é is an e and a mark that can go by itself. A letter like ø does not decompose
    // and stays.
    decomposed.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return decomposed.normalized(QString::NormalizationForm_C);
}

QString formatLocalizedNumber(double number, const QString& languageTag, int minimumDecimals, int maximumDecimals) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(languageTag.toStdString(), status);
    // The minimum pads with zeros and the maximum rounds: with 1 and 2 in English, 3 gives 3.0 and
    // 0.125 gives 0.12.
    return textOf(icu::number::NumberFormatter::withLocale(locale)
                      .precision(icu::number::Precision::minMaxFraction(minimumDecimals, maximumDecimals))
                      .roundingMode(UNUM_ROUND_HALFEVEN)
                      .formatDouble(number, status)
                      .toString(status));
}

} // namespace ravo
