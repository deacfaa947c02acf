#pragma once

// Every visible text is written where it is used, in English and in Turkish. Any thread.

#include "Platform/Base/Text.h"
#include "RavoKit/Localization/RavoLanguage.h"

namespace ravo {

/// The text in the given language. Inside a binding, the default makes that binding follow the language.
QString ravoText(const QString& en, const QString& tr, RavoLanguage language = RavoLanguage::current());

/// The same for a text that language packs know by a key.
QString ravoText(
    const QString& en, const QString& tr, const QString& key, RavoLanguage language = RavoLanguage::current());

/// Fills the same values into both wordings. Each must use all of them, and may number them to change their order.
template <typename... Values>
QString ravoFormat(
    fmt::format_string<const Values&...> en, fmt::format_string<const Values&...> tr, const Values&... values) {
    return ravoText(formatText(en, values...), formatText(tr, values...));
}

/// A fixed text that is looked up whenever it is called: for tables, and for labels that follow the language.
struct LocalizedText {
    const char* en = "";
    const char* tr = "";

    QString operator()(RavoLanguage language = RavoLanguage::current()) const { return ravoText(en, tr, language); }
};

constexpr LocalizedText text(const char* en, const char* tr) {
    return {en, tr};
}

} // namespace ravo
