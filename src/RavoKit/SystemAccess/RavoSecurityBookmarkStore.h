#pragma once

#include "Platform/Base/UserDefaults.h"
#include "Platform/Desktop/Bookmark.h"

namespace ravo {

/// Keeps the locations that the user chose reachable across restarts. Paths may be spelled loosely. Any thread.
class RavoSecurityBookmarkStore {
public:
    RavoSecurityBookmarkStore(QString storageKey, UserDefaults& defaults);

    /// Throws FileError and stores nothing if the location is not there.
    void saveBookmark(const FilePath& path);
    void removeBookmark(const FilePath& path);
    bool hasBookmark(const FilePath& path) const;
    std::vector<FilePath> savedPaths() const;

    /// Where the location is now. One that was renamed is also saved under its new path.
    std::optional<FilePath> resolveBookmark(const FilePath& path);
    std::vector<FilePath> resolveAllBookmarks();

    /// Resolves, and holds the location until access is stopped or the store is destroyed.
    std::optional<FilePath> startAccessing(const FilePath& path);
    std::vector<FilePath> startAccessingAllSavedBookmarks();
    void stopAccessing(const FilePath& path);
    void stopAccessingAll();

    template <typename Body>
    static auto withScopedAccess(const FilePath& path, Body body) {
        const Descriptor access = holdLocation(path);
        return body();
    }

private:
    /// Bookmarks in Base64, by the stored text of their path.
    using StoredMap = std::map<QString, QString>;

    struct Access {
        FilePath location;
        Descriptor hold;
    };

    StoredMap storedMap() const;
    void editStoredMap(const std::function<void(StoredMap&)>& edit);
    void hold(const FilePath& key, const FilePath& location);

    const QString m_storageKey;
    UserDefaults& m_defaults;
    std::mutex m_mutex;
    std::map<FilePath, Access> m_activeAccesses;
};

} // namespace ravo
