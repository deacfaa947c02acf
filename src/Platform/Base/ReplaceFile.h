#pragma once

// The one way in which a file is written over. Any thread.

#include "Platform/Base/File.h"

#include <functional>

namespace ravo {

struct ReplaceOptions {
    /// Whether the content must have reached the disk before it replaces the old. Caches can do without.
    bool sync = true;
    /// The permissions, from the first byte on. By default those of the old file, or the usual ones.
    std::optional<unsigned> mode;
};

/// Creates or replaces a file in one step. A link stays a link; mode, owner and extended attributes stay as they
/// were; a read-only file is refused. If this throws (FileError, or what `write` throws), the old file is whole
/// and nothing else is left behind. If the process is killed while writing, the old file is whole too; where the
/// file system has no nameless files (exFAT, FAT, network shares), the temporary of ours that a kill leaves beside it
/// goes at the next run's first write into that folder.
void replaceFile(const FilePath& path, const std::function<void(File&)>& write, ReplaceOptions options = {});
void replaceFile(const FilePath& path, QByteArrayView content, ReplaceOptions options = {});

} // namespace ravo
