#pragma once

#include "RavoKit/Localization/LoadedLanguageCatalog.h"
#include "RavoKit/Localization/RavoLanguage.h"

#include <mutex>

namespace ravo {

/// The content of a language pack file.
struct RavoLocalizationPack {
    QString code;
    QString nativeName;
    QString englishName;
    bool isRTL = false;
    TextMap strings;
    TextMap templates;

    friend bool operator==(const RavoLocalizationPack&, const RavoLocalizationPack&) = default;

    static constexpr auto jsonFields() {
        using Pack = RavoLocalizationPack;
        return std::tuple{jsonDefaulted("code", &Pack::code), jsonDefaulted("nativeName", &Pack::nativeName),
            jsonDefaulted("englishName", &Pack::englishName), jsonDefaulted("isRTL", &Pack::isRTL),
            jsonDefaulted("strings", &Pack::strings), jsonDefaulted("templates", &Pack::templates)};
    }
};

/// Finds a text's translation in the language packs, which it loads when they are first needed. Any thread.
class RavoLocalizationStore {
public:
    explicit RavoLocalizationStore(std::vector<FilePath> searchDirectories = {});

    static RavoLocalizationStore& shared();
    static FilePath sharedSuiteLocalizationsDirectory();
    static FilePath customLanguagePacksDirectory();

    /// Never fails: the last resort is the English text.
    QString resolve(const std::optional<QString>& key, const QString& en, const QString& tr, RavoLanguage language);
    QString string(const QString& key, const QString& en, const QString& tr, RavoLanguage language) {
        return resolve(key, en, tr, language);
    }

    void preloadIfNeeded(RavoLanguage language);
    /// Packs in this folder win over all those known before.
    void registerSearchDirectory(const FilePath& folder);
    void reloadCatalogs();

    /// Makes a file's texts win in every language. Throws FileError, LzfseError or JsonError and changes nothing.
    void loadJSONPack(const FilePath& file);
    void clearCustomPack();

private:
    std::shared_ptr<const LoadedLanguageCatalog> catalog(RavoLanguage language);
    std::optional<QString> customOverride(const std::optional<QString>& key, const QString& en);
    /// The folder that wins comes first.
    std::vector<FilePath> candidateDirectories();

    std::mutex m_mutex;
    TextMap m_customOverrides;
    QHash<QString, std::shared_ptr<const LoadedLanguageCatalog>> m_loadedCatalogs;
    std::vector<FilePath> m_extraSearchDirectories;
};

} // namespace ravo
