#include "RavoKit/SystemAccess/RavoSecurityBookmarkStore.h"

#include "Platform/Base/JsonCoding.h"
#include "RavoKit/SystemAccess/NormalizedPath.h"

namespace ravo {

RavoSecurityBookmarkStore::RavoSecurityBookmarkStore(QString storageKey, UserDefaults& defaults)
    : m_storageKey(std::move(storageKey)), m_defaults(defaults) {}

void RavoSecurityBookmarkStore::saveBookmark(const FilePath& path) {
    const FilePath location = normalizedPath(path);
    const QString bookmark = makeBookmark(location).toBase64();
    editStoredMap([&](StoredMap& map) { map[location.storedText()] = bookmark; });
}

void RavoSecurityBookmarkStore::removeBookmark(const FilePath& path) {
    stopAccessing(path);
    editStoredMap([&](StoredMap& map) {
        map.erase(path.storedText());
        map.erase(normalizedPath(path).storedText());
    });
}

bool RavoSecurityBookmarkStore::hasBookmark(const FilePath& path) const {
    return storedMap().contains(normalizedPath(path).storedText());
}

std::vector<FilePath> RavoSecurityBookmarkStore::savedPaths() const {
    std::vector<FilePath> paths;
    for (const auto& [key, bookmark] : storedMap())
        paths.push_back(FilePath::fromStoredText(key));
    return paths;
}

std::optional<FilePath> RavoSecurityBookmarkStore::resolveBookmark(const FilePath& path) {
    const QString stored = storedMap()[normalizedPath(path).storedText()];
    const auto resolved = resolveBookmarkData(QByteArray::fromBase64(stored.toLatin1()));
    if (!resolved)
        return std::nullopt;
    try {
        if (resolved->isStale)
            saveBookmark(resolved->path);
    } catch (const FileError&) {
        // The old bookmark found it this time, and may again.
    }
    return resolved->path;
}

std::vector<FilePath> RavoSecurityBookmarkStore::resolveAllBookmarks() {
    std::vector<FilePath> locations;
    for (const FilePath& path : savedPaths()) {
        if (const auto location = resolveBookmark(path))
            locations.push_back(*location);
    }
    std::sort(locations.begin(), locations.end());
    return locations;
}

std::optional<FilePath> RavoSecurityBookmarkStore::startAccessing(const FilePath& path) {
    const FilePath key = normalizedPath(path);
    if (const std::lock_guard lock(m_mutex); m_activeAccesses.contains(key))
        return m_activeAccesses[key].location;
    auto location = resolveBookmark(key);
    if (location)
        hold(key, *location);
    return location;
}

std::vector<FilePath> RavoSecurityBookmarkStore::startAccessingAllSavedBookmarks() {
    std::vector<FilePath> locations = resolveAllBookmarks();
    for (const FilePath& location : locations)
        hold(location, location);
    return locations;
}

void RavoSecurityBookmarkStore::stopAccessing(const FilePath& path) {
    const std::lock_guard lock(m_mutex);
    m_activeAccesses.erase(normalizedPath(path));
}

void RavoSecurityBookmarkStore::stopAccessingAll() {
    const std::lock_guard lock(m_mutex);
    m_activeAccesses.clear();
}

RavoSecurityBookmarkStore::StoredMap RavoSecurityBookmarkStore::storedMap() const {
    return fromJson<StoredMap>(m_defaults.value(m_storageKey)).value_or(StoredMap());
}

void RavoSecurityBookmarkStore::editStoredMap(const std::function<void(StoredMap&)>& edit) {
    const std::lock_guard lock(m_mutex);
    StoredMap map = storedMap();
    edit(map);
    m_defaults.set(m_storageKey, toJson(map));
}

void RavoSecurityBookmarkStore::hold(const FilePath& key, const FilePath& location) {
    if (Descriptor held = holdLocation(location)) {
        const std::lock_guard lock(m_mutex);
        m_activeAccesses.try_emplace(key, Access{location, std::move(held)});
    }
}

} // namespace ravo
