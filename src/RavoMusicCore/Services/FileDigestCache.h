#pragma once

#include "Platform/Base/File.h"

#include <functional>
#include <map>
#include <mutex>

namespace ravo {

/// Remembers one kind of digest of files for as long as they stay unchanged. Any thread.
class FileDigestCache {
public:
    /// The remembered digest of the file with this status, or else that of `compute`. None if that throws FileError.
    std::optional<QString> digestOf(const FileStatus& status, const std::function<QString()>& compute);

private:
    struct Entry {
        std::tuple<std::int64_t, Date, Date> version;
        QString digest;
    };

    std::mutex m_mutex;
    std::map<FileIdentity, Entry> m_entries;
};

} // namespace ravo
