/*
 * Passes both wordings to the shared store, with or without a key, so that overrides and language
 * packs can replace them.
 */
#include "RavoKit/Localization/RavoText.h"

#include "RavoKit/Localization/RavoLocalizationStore.h"

namespace ravo {

QString ravoText(const QString& en, const QString& tr, RavoLanguage language) {
    return RavoLocalizationStore::shared().resolve(std::nullopt, en, tr, language);
}

QString ravoText(const QString& en, const QString& tr, const QString& key, RavoLanguage language) {
    return RavoLocalizationStore::shared().string(key, en, tr, language);
}

} // namespace ravo
