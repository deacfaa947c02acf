/*
 * Looks a text up first in the custom overrides, then in the English and Turkish wordings passed
 * in, and for other languages in packs read from disk. A language's catalog is merged from several
 * folders on first demand and handed out as a shared pointer to const, so a caller can go on
 * reading it after the cache is cleared. One mutex guards the overrides, the cache and the extra
 * folders. It is not recursive, so a method must let go of it before calling another that locks.
 */
#include "RavoKit/Localization/RavoLocalizationStore.h"

#include "Platform/Base/Bundle.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Lzfse/Lzfse.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"

namespace ravo {
namespace {

QByteArray readPackFile(const FilePath& file) {
    const QByteArray content = readFile(file);
    return equalsIgnoringCase(file.extension(), u"lzfse") ? decompressLzfse(content) : content;
}

// Merging keeps the first entry for a text, so an empty one left in would hide a filled one from a
// later folder.
TextMap withoutEmptyTexts(TextMap texts) {
    std::erase_if(texts, [](const auto& entry) { return entry.second.isEmpty(); });
    return texts;
}

/// The first of a folder's files for the language that loads, as a pack or as a flat map.
std::optional<RavoLocalizationPack> loadPack(const FilePath& folder, const QString& code) {
    for (const char* extension : {".json.lzfse", ".json"}) {
        try {
            const QByteArray content = readPackFile(folder / (code + extension));
            auto pack = tryDecodeJson<RavoLocalizationPack>(content);
            // A flat map may also decode as a pack, but with both maps empty, so such a result is
            // read again as a flat map.
            if (pack && !(pack->strings.empty() && pack->templates.empty()))
                return pack;
            return RavoLocalizationPack{.strings = decodeJson<TextMap>(content)};
        } catch (const Error&) {
            // A compressed file that cannot be read or decoded gives way to the plain one, and
            // after that the folder counts as having no pack.
            continue;
        }
    }
    return std::nullopt;
}

LoadedLanguageCatalog loadCatalogFromDisk(const std::vector<FilePath>& folders, const QString& code) {
    TextMap strings;
    TextMap templates;
    for (const FilePath& folder : folders) {
        if (auto pack = loadPack(folder, code)) {
            // Merging keeps the entries that are already there.
            strings.merge(withoutEmptyTexts(std::move(pack->strings)));
            templates.merge(withoutEmptyTexts(std::move(pack->templates)));
        }
    }
    return {std::move(strings), templates};
}

} // namespace

RavoLocalizationStore::RavoLocalizationStore(std::vector<FilePath> searchDirectories)
    : m_extraSearchDirectories(std::move(searchDirectories)) {}

RavoLocalizationStore& RavoLocalizationStore::shared() {
    static RavoLocalizationStore store;
    return store;
}

FilePath RavoLocalizationStore::sharedSuiteLocalizationsDirectory() {
    return makerDirectory() / "Localizations";
}

FilePath RavoLocalizationStore::customLanguagePacksDirectory() {
    return sharedSuiteLocalizationsDirectory() / "Custom";
}

QString RavoLocalizationStore::resolve(
    const std::optional<QString>& key, const QString& en, const QString& tr, RavoLanguage language) {
    // Asked before the English and Turkish shortcuts, so that a custom pack can replace those
    // wordings too.
    if (auto custom = customOverride(key, en))
        return *custom;
    if (language == RavoLanguage::en)
        return en;
    if (language == RavoLanguage::tr)
        return tr.isEmpty() ? en : tr;
    // Tries the language itself and then its relatives, one catalog at a time, until one has the
    // text or no parent is left.
    for (std::optional source = language; source; source = source->fallbackParent()) {
        if (auto translation = catalog(*source)->lookup(key, en))
            return *translation;
    }
    return en;
}

void RavoLocalizationStore::preloadIfNeeded(RavoLanguage language) {
    // The same two languages that resolve answers without a catalog. Fallback parents are not
    // loaded here.
    if (language != RavoLanguage::en && language != RavoLanguage::tr)
        catalog(language);
}

void RavoLocalizationStore::registerSearchDirectory(const FilePath& folder) {
    const std::lock_guard lock(m_mutex);
    // The latest folder goes to the front: after A and then B, the search order is B, A.
    // Registering A again leaves that order as it is.
    if (std::ranges::count(m_extraSearchDirectories, folder) == 0)
        m_extraSearchDirectories.insert(m_extraSearchDirectories.begin(), folder);
    m_loadedCatalogs.clear();
}

void RavoLocalizationStore::reloadCatalogs() {
    const std::lock_guard lock(m_mutex);
    m_loadedCatalogs.clear();
}

void RavoLocalizationStore::loadJSONPack(const FilePath& file) {
    const QByteArray content = readPackFile(file);
    const auto flat = tryDecodeJson<TextMap>(content);
    // Reading and decoding come before the lock and the assignment, so an exception leaves the
    // earlier overrides in place. Of a full pack only the strings count, and they replace the
    // earlier set as a whole.
    TextMap overrides = withoutEmptyTexts(flat ? *flat : decodeJson<RavoLocalizationPack>(content).strings);
    const std::lock_guard lock(m_mutex);
    m_customOverrides = std::move(overrides);
}

void RavoLocalizationStore::clearCustomPack() {
    const std::lock_guard lock(m_mutex);
    m_customOverrides.clear();
}

std::shared_ptr<const LoadedLanguageCatalog> RavoLocalizationStore::catalog(RavoLanguage language) {
    const QString code = language.rawValue();
    // This lock ends with the if statement, which leaves the mutex free for candidateDirectories
    // below.
    if (const std::lock_guard lock(m_mutex); m_loadedCatalogs.contains(code))
        return m_loadedCatalogs[code];

    // Loading happens outside the lock, so that other languages' lookups never wait for the disk.
    auto loaded = std::make_shared<const LoadedLanguageCatalog>(loadCatalogFromDisk(candidateDirectories(), code));
    const std::lock_guard lock(m_mutex);
    // Two threads that miss at once both load. The later result replaces the earlier, whose
    // pointer stays valid for its holder.
    return m_loadedCatalogs[code] = std::move(loaded);
}

std::optional<QString> RavoLocalizationStore::customOverride(const std::optional<QString>& key, const QString& en) {
    const std::lock_guard lock(m_mutex);
    return findTranslation(m_customOverrides, key, en);
}

std::vector<FilePath> RavoLocalizationStore::candidateDirectories() {
    std::unique_lock lock(m_mutex);
    std::vector<FilePath> folders = m_extraSearchDirectories;
    lock.unlock();

    // Order decides who wins: a text found both here and in the bundle is taken from here.
    folders.push_back(customLanguagePacksDirectory());
    folders.push_back(Bundle::main().resourceDirectory() / "Localizations");
    folders.push_back(sharedSuiteLocalizationsDirectory());
#ifdef RAVO_SOURCE_LOCALIZATIONS
    folders.emplace_back(RAVO_SOURCE_LOCALIZATIONS);
#endif
    return folders;
}

} // namespace ravo
