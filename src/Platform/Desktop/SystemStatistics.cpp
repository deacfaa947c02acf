/*
 * Reads memory, swap, volume and process facts from the kernel. The text files under proc are
 * split into tables of words, from which values are fetched by the label in the first column. A
 * file or label that cannot be read counts as zero, so a kernel without pressure data reports
 * normal pressure. Swap areas are traced through sysfs to tell whether they lie on encrypted
 * devices.
 */
#include "Platform/Desktop/SystemStatistics.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <csignal>

namespace ravo {
namespace {

using Table = std::vector<QStringList>;

/// The words of each line that has any.
Table readTable(const FilePath& file) {
    Table rows;
    for (const QString& line : QString::fromUtf8(tryReadFile(file).value_or("")).split(u'\n', Qt::SkipEmptyParts))
        rows.push_back(line.simplified().split(u' '));
    return rows;
}

QString valueIn(const Table& rows, const char* label) {
    // The label must match the whole first word, colon included. A row without a second word gives
    // an empty string.
    const auto row = std::ranges::find(rows, QString(label), [](const QStringList& words) { return words.first(); });
    return row == rows.end() ? QString() : row->value(1);
}

/// By the share of the last ten seconds in which some task, or every task, waited for memory.
MemoryPressure pressureOf(const Table& stalls) {
    constexpr double noticeablePercent = 10;
    const auto isStalled = [&](const char* label) {
        // In "some avg10=12.50 avg60=3.00" the second word is avg10=12.50, whose part after the
        // equals sign is 12.5, enough for a warning.
        return parseDouble(valueIn(stalls, label).section(u'=', 1)).value_or(0) >= noticeablePercent;
    };
    // Tested first, because time in which every task waits also counts as time in which some do.
    if (isStalled("full"))
        return MemoryPressure::Critical;
    return isStalled("some") ? MemoryPressure::Warning : MemoryPressure::Normal;
}

/// A device is encrypted if it is a crypt mapping, or is built on nothing but such devices.
bool isEncryptedDevice(const FilePath& device) {
    if (tryReadFile(device / "dm/uuid").value_or("").startsWith("CRYPT-"))
        return true;
    try {
        const auto lowerDevices = listDirectory(device / "slaves");
        // A logical volume on a crypt mapping is found by following its slaves down. The check for
        // none is needed because all_of is true of an empty list, which would pass a plain disk as
        // encrypted.
        return !lowerDevices.empty() && std::ranges::all_of(lowerDevices, isEncryptedDevice);
    } catch (const FileError&) {
        return false;
    }
}

bool isProtectedSwapArea(const FilePath& root, QString area) {
    // Such a device keeps its pages compressed in memory.
    if (area.startsWith("/dev/zram"))
        return true;
    struct stat status {};
    // The kernel writes a space in the path as \040. An area that cannot be looked up counts as
    // unprotected.
    if (::stat(FilePath(area.replace("\\040", " ")).c_str(), &status) != 0)
        return false;
    // A block device is itself the area; for a swap file, what matters is the device that holds
    // its file system.
    const dev_t device = S_ISBLK(status.st_mode) ? status.st_rdev : status.st_dev;
    return isEncryptedDevice(root / formatText("sys/dev/block/{}:{}", major(device), minor(device)));
}

} // namespace

MemoryStatistics readMemoryStatistics(const FilePath& root) {
    const Table memory = readTable(root / "proc/meminfo");
    const auto bytes = [&](const char* label) {
        // The kernel gives kibibytes: 16 becomes 16384. The cast and the lower bound keep odd
        // numbers within range.
        return saturatingCast<std::int64_t>(std::max(0.0, parseDouble(valueIn(memory, label)).value_or(0)) * 1024);
    };
    const auto isProtected = [&](const QStringList& row) { return isProtectedSwapArea(root, row.first()); };
    // The first row is the column heading, so the check below starts at the second. With no area
    // at all, nothing can reach a disk through swap and the answer is true.
    const Table swapAreas = readTable(root / "proc/swaps");
    return {
        .physicalTotalBytes = bytes("MemTotal:"),
        .physicalUsedBytes = std::max<std::int64_t>(0, bytes("MemTotal:") - bytes("MemAvailable:")),
        .compressedBytes = bytes("Zswap:"),
        .swapTotalBytes = bytes("SwapTotal:"),
        .swapUsedBytes = std::max<std::int64_t>(0, bytes("SwapTotal:") - bytes("SwapFree:")),
        .swapEncrypted = swapAreas.empty() || std::all_of(swapAreas.begin() + 1, swapAreas.end(), isProtected),
        .pressure = pressureOf(readTable(root / "proc/pressure/memory")),
    };
}

std::optional<VolumeCapacity> volumeCapacity(const FilePath& path) {
    struct statvfs status {};
    if (::statvfs(path.c_str(), &status) != 0)
        return std::nullopt;
    // Counts are in units of f_frsize. Multiplying as doubles avoids integer wraparound on huge
    // volumes, and f_bavail leaves out the blocks reserved for root.
    const auto bytes = [&](fsblkcnt_t blocks) {
        return saturatingCast<std::int64_t>(double(blocks) * double(status.f_frsize));
    };
    return VolumeCapacity{bytes(status.f_blocks), bytes(status.f_bavail)};
}

std::vector<FilePath> volumeMountFolders() {
    const FilePath user(qgetenv("USER"));
    return {FilePath("/run/media") / user, FilePath("/media") / user};
}

bool isProcessAlive(std::int32_t pid) {
    // Signal 0 only checks that the process exists, and EPERM means it does but belongs to someone
    // else. Zero and negative numbers would address process groups.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace ravo
