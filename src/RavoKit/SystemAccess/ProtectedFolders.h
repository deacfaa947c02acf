#pragma once

// The folders that a walk should not enter unasked. These look at paths only. Any thread.

#include "Platform/Base/EnumNames.h"
#include "Platform/Base/FilePath.h"

namespace ravo {

enum class RavoProtectedFolderCategory {
    desktop,
    documents,
    downloads,
    removableVolume,
    networkVolume,
    libraryAppData,
    photosLibrary,
    mediaLibrary
};
std::span<const EnumName<RavoProtectedFolderCategory>> enumTable(RavoProtectedFolderCategory);

namespace RavoPermissionCenter {

std::optional<RavoProtectedFolderCategory> classifyProtectedFolder(const FilePath& path, const FilePath& homeDirectory);

/// A folder that the user chose, and those on the way down to it, are never skipped.
bool shouldSkipSubdirectoryToAvoidTCCPrompts(
    const FilePath& path, const FilePath& explicitRootPath, bool hasFullDiskAccess, const FilePath& homeDirectory);

} // namespace RavoPermissionCenter
} // namespace ravo
