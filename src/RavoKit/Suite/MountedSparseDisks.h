#pragma once

#include "Platform/Desktop/SystemStatistics.h"

#include <QStringList>

namespace ravo {

struct MountedSparseDisks {
    QStringList names;
    std::int64_t capacityBytes = 0;
    std::int64_t usedBytes = 0;
};

/// Finds, without the memory tool's help, those of its disk images whose volume is mounted. Any thread.
MountedSparseDisks detectMountedRavoHeadroomSparseDisks(
    const std::vector<FilePath>& mountFolders = volumeMountFolders());

} // namespace ravo
