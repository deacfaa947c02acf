/*
 * Matches the image files in the pool folders with mounted volumes of the same name, and adds up
 * the capacity and use of those it finds.
 */
#include "RavoKit/Suite/MountedSparseDisks.h"

#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Suite/SuiteFolder.h"

#include <set>

namespace ravo {
namespace {

std::vector<FilePath> poolFolders() {
    std::vector<FilePath> folders{cachesDirectory() / "RavoHeadroom/Pools"};
    const auto settingsText = tryReadFile(applicationSupportDirectory() / "RavoHeadroom/config.json");
    // Missing or invalid settings become an empty value, which leaves just the default pool.
    const Json settings = Json::parse(settingsText.value_or("")).value_or(Json());
    if (const auto custom = nonEmpty(settings["customPoolDirectory"].text().value_or("").trimmed()))
        folders.emplace_back(*custom);
    return folders;
}

VolumeCapacity capacityOf(const FilePath& volumeName, const std::vector<FilePath>& mountFolders) {
    for (const FilePath& folder : mountFolders) {
        if (const auto capacity = volumeCapacity(folder / volumeName))
            return *capacity;
    }
    // Zero capacity tells the caller that no mount folder has such a volume.
    return {};
}

} // namespace

MountedSparseDisks detectMountedRavoHeadroomSparseDisks(const std::vector<FilePath>& mountFolders) {
    MountedSparseDisks disks;
    std::set<FilePath> seen;
    for (const FilePath& pool : poolFolders()) {
        for (const FilePath& image : visibleFileNames(pool, "sparsebundle")) {
            const auto [total, available] = capacityOf(image.stem(), mountFolders);
            // Images of one name in both pools lead to the same volume, so the name counts once.
            if (!seen.insert(image.stem()).second || total < 1)
                continue;
            disks.names.append(image.stem().text());
            disks.capacityBytes = saturatingAdd(disks.capacityBytes, total);
            // With a total of 100, 30 available adds 70, while 120 available adds 0 rather than a
            // negative number.
            disks.usedBytes = saturatingAdd(disks.usedBytes, std::max<std::int64_t>(0, total - available));
        }
    }
    return disks;
}

} // namespace ravo
