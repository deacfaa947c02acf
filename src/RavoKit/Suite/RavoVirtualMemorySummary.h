#pragma once

#include "RavoKit/Suite/MountedSparseDisks.h"
#include "RavoKit/Suite/Status/RavoHeadroomLiveStatus.h"

// A snapshot of the machine's memory, as a value. Any thread.

namespace ravo {

/// One snapshot of physical memory, swap, and the extra memory that the memory tool manages. Sums saturate.
struct RavoVirtualMemorySummary {
    std::int64_t physicalTotalBytes = 0;
    std::int64_t physicalUsedBytes = 0;
    std::int64_t compressedBytes = 0;
    std::int64_t swapTotalBytes = 0;
    std::int64_t swapUsedBytes = 0;
    std::int64_t swapFileCount = 0;
    bool swapEncrypted = true;
    /// "warning" or "critical"; any other word means normal.
    QString pressureLevel = "normal";
    bool isRavoHeadroomRunning = false;
    std::int64_t activeDiskPoolCount = 0;
    std::int64_t diskPoolVirtualBytes = 0;
    std::int64_t diskPoolActualDiskBytes = 0;
    QStringList diskPoolNames;
    std::int64_t mountedSparseDiskCount = 0;
    std::int64_t sparseDiskVirtualBytes = 0;
    std::int64_t sparseDiskActualBytes = 0;
    QStringList sparseDiskNames;
    std::int64_t mountedRAMDiskCount = 0;
    std::int64_t ramDiskTotalBytes = 0;
    QStringList ramDiskNames;
    std::int64_t frozenAppCount = 0;
    std::vector<std::int32_t> frozenPIDs;
    std::int64_t reclaimedFromFrozenBytes = 0;

    /// While the memory tool runs.
    static RavoVirtualMemorySummary from(const MemoryStatistics& kernel, const RavoHeadroomLiveStatus& tool);
    /// While it does not.
    static RavoVirtualMemorySummary from(const MemoryStatistics& kernel, const MountedSparseDisks& disks);

    bool isSwapActive() const { return swapUsedBytes > 0 || swapTotalBytes > 0; }
    bool isRavoHeadroomVirtualExpansionActive() const;
    bool isAnyVirtualMemoryActive() const { return isRavoHeadroomVirtualExpansionActive() || swapUsedBytes > 0; }

    // From 0 to 100.
    double physicalUsedPercent() const;
    double swapUsedPercent() const;
    double virtualUsedPercent() const;

    std::int64_t totalRavoHeadroomVirtualCapacityBytes() const;
    std::int64_t totalVirtualAllocatedBytes() const;
    /// A RAM disk counts as wholly used.
    std::int64_t totalVirtualUsedBytes() const;
    std::int64_t totalEffectiveMemoryCapacityBytes() const;
    std::int64_t totalEffectiveUsedBytes() const;

    /// "3.20 GB / 12.00 GB".
    QString virtualSpaceUsageText() const;
    /// "1.5G": what is used, or what is allocated while nothing is.
    QString compactVirtualUsedToken() const;
    /// "Pool 1.50 GB + Swap 1 B".
    QString compactBadgeText() const;

    friend bool operator==(const RavoVirtualMemorySummary&, const RavoVirtualMemorySummary&) = default;
};

} // namespace ravo
