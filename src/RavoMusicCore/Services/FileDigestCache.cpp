#include "RavoMusicCore/Services/FileDigestCache.h"

namespace ravo {

std::optional<QString> FileDigestCache::digestOf(const FileStatus& status, const std::function<QString()>& compute) {
    // Tag editors can keep both the size and the modification date, and a stale digest could cost someone a file.
    const std::tuple version(status.size, status.modifiedAt, status.changedAt);
    std::unique_lock lock(m_mutex);
    if (const auto found = m_entries.find(status.identity);
        found != m_entries.end() && found->second.version == version)
        return found->second.digest;
    lock.unlock();

    try {
        const QString digest = compute();
        lock.lock();
        m_entries[status.identity] = {version, digest};
        return digest;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace ravo
