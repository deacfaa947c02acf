/*
 * Judges folders by the spelling of their paths. classifyProtectedFolder() names the category of
 * anything at or beneath a protected folder, while shouldSkipSubdirectoryToAvoidTCCPrompts() tells
 * a walk whether to stop at exactly this folder. Both bring their paths to one spelling first, so
 * that "~" or a trailing slash cannot spoil a comparison, and both use the same tables, so a new
 * entry changes both answers.
 */
#include "RavoKit/SystemAccess/ProtectedFolders.h"

#include "RavoKit/SystemAccess/NormalizedPath.h"

namespace ravo {
namespace {

using enum RavoProtectedFolderCategory;

constexpr EnumName<RavoProtectedFolderCategory> categories[] = {{desktop, "desktop"}, {documents, "documents"},
    {downloads, "downloads"}, {removableVolume, "removableVolume"}, {networkVolume, "networkVolume"},
    {libraryAppData, "libraryAppData"}, {photosLibrary, "photosLibrary"}, {mediaLibrary, "mediaLibrary"}};

struct Rule {
    const char* name;
    RavoProtectedFolderCategory category;
};

constexpr Rule packageExtensions[] = {
    {".photoslibrary", photosLibrary}, {".musiclibrary", mediaLibrary}, {".tvlibrary", mediaLibrary}};
constexpr Rule homeFolders[] = {{"Desktop", desktop}, {"Documents", documents}, {"Downloads", downloads}};

constexpr const char* tccTrapLibrarySubpaths[] = {"Accounts", "Application Support/AddressBook",
    "Application Support/CallHistoryDB", "Application Support/MobileSync", "Application Support/com.apple.TCC", "Biome",
    "Calendars", "CloudStorage", "Contacts", "Containers", "Cookies", "Group Containers", "HomeKit", "Mail", "Messages",
    "Mobile Documents", "PersonalizationPortrait", "Reminders", "Safari", "Suggestions"};

} // namespace

// The argument's value is ignored: its type picks the overload.
std::span<const EnumName<RavoProtectedFolderCategory>> enumTable(RavoProtectedFolderCategory) {
    return categories;
}

namespace RavoPermissionCenter {

std::optional<RavoProtectedFolderCategory> classifyProtectedFolder(
    const FilePath& path, const FilePath& homeDirectory) {
    const FilePath folder = normalizedPath(path);
    const FilePath home = normalizedPath(homeDirectory);
    // Packages are tested first, so a photo library inside Documents is photosLibrary and not
    // documents.
    for (const auto& [extension, category] : packageExtensions) {
        // The added slashes make the extension match only at the end of a path component:
        // "/x/A.photoslibrary/originals" matches, "/x/a.photoslibrary2" does not.
        if ((folder.bytes().toLower() + '/').contains(QByteArray(extension) + '/'))
            return category;
    }
    for (const auto& [name, category] : homeFolders) {
        if (folder.isWithin(home / name))
            return category;
    }
    for (const char* subpath : tccTrapLibrarySubpaths) {
        if (folder.isWithin(home / "Library" / subpath))
            return libraryAppData;
    }
    return std::nullopt;
}

bool shouldSkipSubdirectoryToAvoidTCCPrompts(
    const FilePath& path, const FilePath& explicitRootPath, bool hasFullDiskAccess, const FilePath& homeDirectory) {
    using std::ranges::any_of;
    const FilePath folder = normalizedPath(path);
    const FilePath root = normalizedPath(explicitRootPath);
    const FilePath home = normalizedPath(homeDirectory);
    // This exemption must come before the other tests, or a walk that starts at Documents would
    // skip its own root.
    if (hasFullDiskAccess || root.isWithin(folder))
        return false;

    // Equality and endings are enough from here on, because a walk that skips a folder never gets
    // to what lies beneath it.
    const bool isPackage =
        any_of(packageExtensions, [&](Rule rule) { return folder.bytes().toLower().endsWith(rule.name); });
    const bool isPersonal =
        folder == home / ".Trash" || any_of(homeFolders, [&](Rule rule) { return folder == home / rule.name; });
    // Library as a whole is skipped, although classifyProtectedFolder() gives it no category. Its
    // subfolders matter when the walk starts at Library itself.
    const bool isAppData = folder == home / "Library"
        || any_of(tccTrapLibrarySubpaths, [&](const char* subpath) { return folder == home / "Library" / subpath; });
    // The personal folders are skipped only if the walk began at the home folder or above it.
    // Packages and app data are skipped wherever it began.
    return isPackage || isAppData || (isPersonal && home.isWithin(root));
}

} // namespace RavoPermissionCenter
} // namespace ravo
