/*
 * Builds one picture of physical memory, swap and the tool's extra storage, and turns it into
 * totals, percentages and short labels. One `from` merges the kernel's figures with the tool's own
 * status, the other makes do with the kernel and the mounted disks. The totals are computed from
 * the fields on demand, so a change to what counts as used or allocated reaches the virtual
 * percentage, the usage text, the token and the effective totals alike.
 */
#include "RavoKit/Suite/RavoVirtualMemorySummary.h"

#include "Platform/Base/Text.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"

#include <numeric>

namespace ravo {
namespace {

// Adds from left to right and stops at the limit of the type, where a plain signed sum would
// overflow. The zero is typed because accumulate takes its result type from it.
std::int64_t sum(std::initializer_list<std::int64_t> counts) {
    return std::accumulate(counts.begin(), counts.end(), std::int64_t(0), saturatingAdd<std::int64_t>);
}

// A whole of zero or less gives 0 and avoids the division; a part above the whole gives 100. 3 of
// 12 gives 25.
double percent(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? within(double(part) / double(whole) * 100, 0, 100) : 0;
}

// Zero and negative both count as no answer, so the fallback takes over.
std::int64_t positiveOr(std::int64_t preferred, std::int64_t fallback) {
    return preferred > 0 ? preferred : fallback;
}

} // namespace

// The tool's physical and compressed figures win while they are positive. For swap the larger
// figure wins, with total and used picked separately: a tool with total 0 and used 1 GB beside a
// kernel with total 2 GB and used 0 gives 1 GB of 2 GB.
RavoVirtualMemorySummary RavoVirtualMemorySummary::from(
    const MemoryStatistics& kernel, const RavoHeadroomLiveStatus& tool) {
    return {
        .physicalTotalBytes = positiveOr(tool.physicalTotalBytes, kernel.physicalTotalBytes),
        .physicalUsedBytes = positiveOr(tool.physicalUsedBytes, kernel.physicalUsedBytes),
        .compressedBytes = positiveOr(tool.compressedBytes, kernel.compressedBytes),
        .swapTotalBytes = std::max(tool.swapTotalBytes, kernel.swapTotalBytes),
        .swapUsedBytes = std::max(tool.swapUsedBytes, kernel.swapUsedBytes),
        .swapFileCount = tool.swapFileCount,
        .swapEncrypted = tool.swapEncrypted,
        .pressureLevel = tool.pressureLevel,
        .isRavoHeadroomRunning = true,
        .activeDiskPoolCount = tool.activeDiskPoolCount,
        .diskPoolVirtualBytes = tool.diskPoolVirtualBytes,
        .diskPoolActualDiskBytes = tool.diskPoolActualDiskBytes,
        .diskPoolNames = tool.diskPoolNames,
        .mountedSparseDiskCount = tool.mountedSparseDiskCount,
        .sparseDiskVirtualBytes = tool.sparseDiskVirtualBytes,
        .sparseDiskActualBytes = tool.sparseDiskActualBytes,
        .sparseDiskNames = tool.sparseDiskNames,
        .mountedRAMDiskCount = tool.mountedRAMDiskCount,
        .ramDiskTotalBytes = tool.ramDiskTotalBytes,
        .ramDiskNames = tool.ramDiskNames,
        .frozenAppCount = tool.frozenAppCount,
        .frozenPIDs = tool.frozenPIDs,
        .reclaimedFromFrozenBytes = tool.reclaimedFromFrozenBytes,
    };
}

// Fields not named here keep their defaults, so pools, RAM disks and frozen apps read as none and
// isRavoHeadroomRunning stays false.
RavoVirtualMemorySummary RavoVirtualMemorySummary::from(
    const MemoryStatistics& kernel, const MountedSparseDisks& disks) {
    // Indexed by the numeric value of kernel.pressure, so the words must keep the order of that
    // enumeration.
    constexpr const char* pressureWords[] = {"normal", "warning", "critical"};
    return {
        .physicalTotalBytes = kernel.physicalTotalBytes,
        .physicalUsedBytes = kernel.physicalUsedBytes,
        .compressedBytes = kernel.compressedBytes,
        .swapTotalBytes = kernel.swapTotalBytes,
        .swapUsedBytes = kernel.swapUsedBytes,
        .swapEncrypted = kernel.swapEncrypted,
        .pressureLevel = pressureWords[int(kernel.pressure)],
        .mountedSparseDiskCount = disks.names.size(),
        .sparseDiskVirtualBytes = disks.capacityBytes,
        .sparseDiskActualBytes = disks.usedBytes,
        .sparseDiskNames = disks.names,
    };
}

// Goes by counts, not bytes: one mounted disk is enough even if its size reads 0.
bool RavoVirtualMemorySummary::isRavoHeadroomVirtualExpansionActive() const {
    return activeDiskPoolCount > 0 || mountedSparseDiskCount > 0 || mountedRAMDiskCount > 0;
}

double RavoVirtualMemorySummary::physicalUsedPercent() const {
    return percent(physicalUsedBytes, physicalTotalBytes);
}

double RavoVirtualMemorySummary::swapUsedPercent() const {
    return percent(swapUsedBytes, swapTotalBytes);
}

double RavoVirtualMemorySummary::virtualUsedPercent() const {
    return percent(totalVirtualUsedBytes(), totalVirtualAllocatedBytes());
}

std::int64_t RavoVirtualMemorySummary::totalRavoHeadroomVirtualCapacityBytes() const {
    return sum({diskPoolVirtualBytes, sparseDiskVirtualBytes, ramDiskTotalBytes});
}

std::int64_t RavoVirtualMemorySummary::totalVirtualAllocatedBytes() const {
    // Swap enters with the larger of its total and its use, so that use above the reported total
    // still fits: total 0 with 1 GB in use adds 1 GB.
    return sum({totalRavoHeadroomVirtualCapacityBytes(), std::max(swapTotalBytes, swapUsedBytes)});
}

std::int64_t RavoVirtualMemorySummary::totalVirtualUsedBytes() const {
    // The RAM disks enter the capacity with the same figure, so a lone 2 GB RAM disk gives 2 GB of
    // 2 GB, or 100 percent.
    return sum({swapUsedBytes, diskPoolActualDiskBytes, sparseDiskActualBytes, ramDiskTotalBytes});
}

std::int64_t RavoVirtualMemorySummary::totalEffectiveMemoryCapacityBytes() const {
    return sum({physicalTotalBytes, totalVirtualAllocatedBytes()});
}

std::int64_t RavoVirtualMemorySummary::totalEffectiveUsedBytes() const {
    return sum({physicalUsedBytes, totalVirtualUsedBytes()});
}

QString RavoVirtualMemorySummary::virtualSpaceUsageText() const {
    if (totalVirtualAllocatedBytes() < 1)
        return "0 B";
    return RavoByteFormatter::format(totalVirtualUsedBytes()) + " / "
        + RavoByteFormatter::format(totalVirtualAllocatedBytes());
}

// Units are decimal. 250 million bytes used give "250M", 1.5 billion "1.5G", and from 100 billion
// the decimal place goes. With nothing used, the allocation drops it from 10 billion: "8.0G", but
// "12G".
QString RavoVirtualMemorySummary::compactVirtualUsedToken() const {
    const auto gigabytes = [](double bytes, double wholeFrom) {
        return formatText("{:.{}f}G", bytes / 1e9, bytes / 1e9 >= wholeFrom ? 0 : 1);
    };
    const auto used = double(totalVirtualUsedBytes());
    if (used > 0)
        return used < 1e9 ? formatText("{:.0f}M", used / 1e6) : gigabytes(used, 100);
    return totalVirtualAllocatedBytes() < 1 ? "0G" : gigabytes(double(totalVirtualAllocatedBytes()), 10);
}

QString RavoVirtualMemorySummary::compactBadgeText() const {
    QStringList parts;
    const auto add = [&](bool isShown, const char* label, std::int64_t bytes) {
        if (isShown)
            parts.append(label + RavoByteFormatter::format(bytes));
    };
    add(activeDiskPoolCount > 0, "Pool ", diskPoolVirtualBytes);
    add(mountedSparseDiskCount > 0, "vDisk ", sparseDiskVirtualBytes);
    add(mountedRAMDiskCount > 0, "RAMDisk ", ramDiskTotalBytes);
    add(swapUsedBytes > 0, "Swap ", swapUsedBytes);
    // Has to stay last, because it asks whether the calls before it added a part. Idle swap is
    // thus shown only when there is nothing else to show; without any swap the text is empty.
    add(parts.isEmpty() && swapTotalBytes > 0, "Swap 0 B / ", swapTotalBytes);
    return parts.join(" + ");
}

} // namespace ravo
