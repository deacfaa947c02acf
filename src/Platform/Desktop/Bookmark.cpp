/*
 * Stores a path together with the identity of the file found there, and later uses both to find it
 * again. Resolving tries the stored path first, then searches that folder alone for the same
 * identity, so a file moved to another folder is not found.
 */
#include "Platform/Desktop/Bookmark.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/JsonCoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace ravo {
namespace {

struct Bookmark {
    FilePath path;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    /// Tells a renamed file from a new one that was given a deleted file's inode.
    std::int64_t bornAt = 0;

    static std::optional<Bookmark> of(const FilePath& path) {
        struct statx status {};
        // Without flags statx follows symbolic links, so the identity is that of a link's target.
        if (::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0)
            return std::nullopt;
        // The birth time is kept in whole milliseconds: 5 s and 250,000,000 ns give 5250.
        return Bookmark{path, makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino,
            status.stx_btime.tv_sec * 1000 + status.stx_btime.tv_nsec / 1'000'000};
    }

    bool isAt(const FilePath& candidate) const {
        const auto found = of(candidate);
        return found && found->device == device && found->inode == inode && found->bornAt == bornAt;
    }

    // These names are the stored form, so changing one affects bookmarks that were saved before.
    static constexpr auto jsonFields() {
        return std::tuple{jsonField("path", &Bookmark::path), jsonField("device", &Bookmark::device),
            jsonField("inode", &Bookmark::inode), jsonField("bornAt", &Bookmark::bornAt)};
    }
};

} // namespace

QByteArray makeBookmark(const FilePath& path) {
    const auto bookmark = Bookmark::of(path);
    if (!bookmark)
        throw FileError("opened", path);
    return encodeJson(*bookmark);
}

std::optional<ResolvedBookmark> resolveBookmarkData(QByteArrayView data) try {
    const auto bookmark = decodeJson<Bookmark>(data);
    // Whatever now has the stored path wins, even if it is a different file; it is then reported
    // as stale, and the renamed original is not looked for.
    if (fileExists(bookmark.path))
        return ResolvedBookmark{bookmark.path, !bookmark.isAt(bookmark.path)};
    for (const FilePath& sibling : listDirectory(bookmark.path.parent())) {
        if (bookmark.isAt(sibling))
            return ResolvedBookmark{sibling, true};
    }
    return std::nullopt;
} catch (const Error&) {
    return std::nullopt;
}

// O_PATH refers to the location without opening its content, so no read permission on the file
// itself is needed.
Descriptor holdLocation(const FilePath& path) {
    return Descriptor(::open(path.c_str(), O_PATH | O_CLOEXEC));
}

} // namespace ravo
