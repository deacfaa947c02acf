#pragma once

#include "RavoKit/Localization/RavoText.h"

namespace ravo {

/// The language of a view: the one that its host has fixed, or else the interface language, which a binding follows
/// by reading it. A plain value, for any thread.
struct RavoLanguageAwareUIState {
    RavoLanguage language() const { return languageOverride ? *languageOverride : RavoLanguage::current(); }

    /// A text that is looked up whenever it is called.
    auto t(LocalizedText wording) const {
        return [self = *this, wording] { return wording(self.language()); };
    }
    auto t(const char* en, const char* tr) const { return t(text(en, tr)); }

    /// `ravoFormat` in this language.
    template <typename... Values>
    QString format(fmt::format_string<const Values&...> en, fmt::format_string<const Values&...> tr,
        const Values&... values) const {
        return ravoText(formatText(en, values...), formatText(tr, values...), language());
    }

    std::optional<RavoLanguage> languageOverride;
};

} // namespace ravo
