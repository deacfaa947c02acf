/*
 * Describes memory, swap, extra disks and frozen apps as the tool reports them, with the progress
 * of an offload run while there is one. The status holds the progress as an optional part, and
 * normalizing the status reaches into that part but leaves the tool's other figures untouched.
 * `RavoVirtualMemorySummary::from` takes most of these fields over and merges some with the
 * kernel's figures. Both records list their JSON keys in `jsonFields`.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

// The live status file of the memory tool. Any thread.

namespace ravo {

/// How far the memory tool's offload run has come. Steps count from 1.
struct RavoHeadroomOffloadLiveProgress {
    // The progress has its own time but no process number, so isFresh can judge only the status
    // that holds it.
    WholeSecondDate timestamp;
    bool isRunning = false;
    bool isCompletedSummary = false;
    // Starts at 0, before the first step, and is not limited to totalSteps by `normalized`.
    std::int64_t stepIndex = 0;
    std::int64_t totalSteps = 1;
    double fractionCompleted = 0;
    QString phaseTitleEN;
    QString phaseTitleTR;
    QString detailEN;
    QString detailTR;
    std::int64_t allocatedBytes = 0;
    std::int64_t targetBytes = 0;
    QStringList frozenAppNames;
    QString livePressure;

    RavoHeadroomOffloadLiveProgress normalized() const {
        auto record = *this;
        // At least 1, so that a step can be divided by the total.
        record.totalSteps = atLeast(totalSteps, 1);
        // Not-a-number becomes 0, and 1.2 becomes 1.
        record.fractionCompleted = within(fractionCompleted, 0, 1);
        return record;
    }

    static constexpr auto jsonFields() {
        using Self = RavoHeadroomOffloadLiveProgress;
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("isRunning", &Self::isRunning),
            jsonField("isCompletedSummary", &Self::isCompletedSummary),
            jsonField("stepIndex", &Self::stepIndex),
            jsonField("totalSteps", &Self::totalSteps),
            jsonField("fractionCompleted", &Self::fractionCompleted),
            jsonField("phaseTitleEN", &Self::phaseTitleEN),
            jsonField("phaseTitleTR", &Self::phaseTitleTR),
            jsonField("detailEN", &Self::detailEN),
            jsonField("detailTR", &Self::detailTR),
            jsonField("allocatedBytes", &Self::allocatedBytes),
            jsonField("targetBytes", &Self::targetBytes),
            jsonField("frozenAppNames", &Self::frozenAppNames),
            jsonField("livePressure", &Self::livePressure),
        };
    }
    friend bool operator==(const RavoHeadroomOffloadLiveProgress&, const RavoHeadroomOffloadLiveProgress&) = default;
};

/// What the memory tool sees and manages.
struct RavoHeadroomLiveStatus {
    // Together with senderPID this decides in isFresh whether the status still counts.
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    // A value of 0 or less here, in physicalUsedBytes or in compressedBytes makes the summary fall
    // back on the kernel's figure.
    std::int64_t physicalTotalBytes = 0;
    std::int64_t physicalUsedBytes = 0;
    std::int64_t compressedBytes = 0;
    double usedPercent = 0;
    // The summary takes the larger of this and the kernel's figure, and does the same for
    // swapUsedBytes.
    std::int64_t swapTotalBytes = 0;
    std::int64_t swapUsedBytes = 0;
    std::int64_t swapFileCount = 0;
    bool swapEncrypted = false;
    // Copied unchanged into the summary, where words other than "warning" and "critical" mean
    // normal.
    QString pressureLevel;
    std::int64_t healthScore = 0;
    std::int64_t activeDiskPoolCount = 0;
    // The size offered by the pools, whereas diskPoolActualDiskBytes is what they take up on disk;
    // the sparse disks have the same pair.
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
    // Empty when there is no run to report, and `normalized` keeps it empty.
    std::optional<RavoHeadroomOffloadLiveProgress> offloadProgress;

    // A RAM disk is enough here although the two totals below leave it out, so this can be true
    // while both are 0. The summary applies the same test to its own counts.
    bool hasVirtualDiskExpansion() const {
        return activeDiskPoolCount > 0 || mountedSparseDiskCount > 0 || mountedRAMDiskCount > 0;
    }
    // RAM disks count in neither total.
    std::int64_t totalVirtualPoolCapacityBytes() const {
        // Differs from the summary's capacity, which adds the RAM disks: a 4 GB pool, a 2 GB
        // sparse disk and a 1 GB RAM disk give 6 GB here and 7 GB there. The sum stops at the
        // limit of the type.
        return saturatingAdd(diskPoolVirtualBytes, sparseDiskVirtualBytes);
    }
    std::int64_t totalVirtualDiskActualBytes() const {
        return saturatingAdd(diskPoolActualDiskBytes, sparseDiskActualBytes);
    }

    RavoHeadroomLiveStatus normalized() const {
        auto record = *this;
        // The optional must be tested before it is used. Byte counts, percentages and the health
        // score pass as they are, so a reader has to cope with values out of range.
        if (offloadProgress)
            record.offloadProgress = offloadProgress->normalized();
        return record;
    }

    static constexpr auto jsonFields() {
        using Self = RavoHeadroomLiveStatus;
        // A new field must be added here as well as above, or it stays out of the list of keys and
        // is lost between the apps.
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonField("physicalTotalBytes", &Self::physicalTotalBytes),
            jsonField("physicalUsedBytes", &Self::physicalUsedBytes),
            jsonField("compressedBytes", &Self::compressedBytes),
            jsonField("usedPercent", &Self::usedPercent),
            jsonField("swapTotalBytes", &Self::swapTotalBytes),
            jsonField("swapUsedBytes", &Self::swapUsedBytes),
            jsonField("swapFileCount", &Self::swapFileCount),
            jsonField("swapEncrypted", &Self::swapEncrypted),
            jsonField("pressureLevel", &Self::pressureLevel),
            jsonField("healthScore", &Self::healthScore),
            jsonField("activeDiskPoolCount", &Self::activeDiskPoolCount),
            jsonField("diskPoolVirtualBytes", &Self::diskPoolVirtualBytes),
            jsonField("diskPoolActualDiskBytes", &Self::diskPoolActualDiskBytes),
            jsonField("diskPoolNames", &Self::diskPoolNames),
            jsonField("mountedSparseDiskCount", &Self::mountedSparseDiskCount),
            jsonField("sparseDiskVirtualBytes", &Self::sparseDiskVirtualBytes),
            jsonField("sparseDiskActualBytes", &Self::sparseDiskActualBytes),
            jsonField("sparseDiskNames", &Self::sparseDiskNames),
            jsonField("mountedRAMDiskCount", &Self::mountedRAMDiskCount),
            jsonField("ramDiskTotalBytes", &Self::ramDiskTotalBytes),
            jsonField("ramDiskNames", &Self::ramDiskNames),
            jsonField("frozenAppCount", &Self::frozenAppCount),
            jsonField("frozenPIDs", &Self::frozenPIDs),
            jsonField("reclaimedFromFrozenBytes", &Self::reclaimedFromFrozenBytes),
            jsonField("offloadProgress", &Self::offloadProgress),
        };
    }
    friend bool operator==(const RavoHeadroomLiveStatus&, const RavoHeadroomLiveStatus&) = default;
};

} // namespace ravo
