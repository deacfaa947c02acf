#pragma once

// What the kernel says about memory, volumes and processes. Any thread.

#include "Platform/Base/FilePath.h"

#include <cstdint>

namespace ravo {

enum class MemoryPressure { Normal, Warning, Critical };

/// A source that cannot be read leaves its figures as they start here.
struct MemoryStatistics {
    std::int64_t physicalTotalBytes = 0;
    /// Without the caches that the kernel would give back.
    std::int64_t physicalUsedBytes = 0;
    std::int64_t compressedBytes = 0;
    std::int64_t swapTotalBytes = 0;
    std::int64_t swapUsedBytes = 0;
    /// No swap area puts memory on a disk in the clear.
    bool swapEncrypted = true;
    MemoryPressure pressure = MemoryPressure::Normal;
};

/// `root` is the folder that holds proc/ and sys/.
MemoryStatistics readMemoryStatistics(const FilePath& root = "/");

struct VolumeCapacity {
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;
};

/// Of the volume that holds the path.
std::optional<VolumeCapacity> volumeCapacity(const FilePath& path);

/// The folders in which the desktop mounts the user's volumes under their names.
std::vector<FilePath> volumeMountFolders();

/// Also true of another user's process.
bool isProcessAlive(std::int32_t pid);

} // namespace ravo
