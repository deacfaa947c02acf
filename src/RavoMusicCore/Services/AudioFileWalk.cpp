/*
 * Finds the audio files under the given folders, and reports apart the paths that could not be
 * read. walkAudioFiles takes one root after another, lists the folders of each level in parallel,
 * and merges the listings in order on the calling thread. An unreachable path means that its
 * content is unknown, not that it is gone: folders skipped after a stop request and empty roots
 * are reported that way too.
 */
#include "RavoMusicCore/Services/AudioFileWalk.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "Platform/Base/WorkQueue.h"
#include "RavoMusicCore/Models/AudioCodecKind.h"

#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace ravo {
namespace {

struct Listing {
    AudioFileWalk found;
    std::vector<FilePath> subfolders;
    // Counts hidden and unsupported entries too, so it tells an empty folder from one that merely
    // holds no music.
    bool hasEntries = false;
};

/// Folders that stand for one program or document. The sounds inside are their own, not the user's music.
bool isPackage(const FilePath& name) {
    static const QStringList extensions{"app", "bundle", "framework", "plugin", "logicx", "musiclibrary"};
    return extensions.contains(name.extension());
}

bool isFolder(int folder, const dirent& entry) {
    // Some file systems do not give the type, and only then is a status call needed. Links are not
    // followed either way, so a linked folder cannot lead the walk in a circle.
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status {};
    return ::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

/// Asks through the open folder, which spares the system looking up the whole path for every file.
void addEntry(const FilePath& folder, int descriptor, const dirent& entry, Listing& listing) {
    const FilePath name(entry.d_name);
    listing.hasEntries |= name != "." && name != "..";
    if (name.bytes().startsWith('.'))
        return;
    if (isFolder(descriptor, entry)) {
        if (!isPackage(name))
            listing.subfolders.push_back(folder / name);
        return;
    }
    if (!hasSupportedExtension(name))
        return;
    struct stat status {};
    // Follows links, unlike isFolder, so a link to a song counts as a file.
    if (::fstatat(descriptor, entry.d_name, &status, 0) != 0) {
        // A file deleted since it was listed, or a link to nothing, is simply absent. Other
        // failures leave open whether the file is there.
        if (errno != ENOENT)
            listing.found.unreachable.push_back(folder / name);
    } else if (S_ISREG(status.st_mode)) {
        listing.found.files.push_back({folder / name, FileStatus::from(status)});
    }
}

Listing unreachableListing(const FilePath& folder) {
    return {.found = {.unreachable = {folder}}};
}

Listing list(const FilePath& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
    if (!stream)
        return unreachableListing(folder);
    Listing listing;
    // readdir returns null both at the end and on failure, so errno must be zero before each call;
    // addEntry may have set it.
    for (errno = 0; const dirent* entry = ::readdir(stream.get()); errno = 0)
        addEntry(folder, ::dirfd(stream.get()), *entry, listing);
    // What was read before the failure is kept, and the folder is reported as well.
    if (errno != 0)
        listing.found.unreachable.push_back(folder);
    // readdir promises no order, so sorting is what makes the result repeatable.
    std::ranges::sort(listing.found.files, {}, &FoundFile::path);
    std::ranges::sort(listing.subfolders);
    return listing;
}

template <typename T>
void moveAppend(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

AudioFileWalk walkAudioFiles(const std::vector<FilePath>& folders, const std::stop_token& stop) {
    std::vector<FilePath> roots;
    for (const FilePath& folder : folders) {
        if (!folder.isEmpty())
            roots.push_back(absolutePath(expandingTilde(folder)));
    }

    AudioFileWalk walk;
    QSet<FilePath> seen;
    for (const FilePath& root : roots) {
        // A level at a time, so that its folders can be listed side by side.
        for (std::vector level{root}; !level.empty();) {
            // Skips what an earlier root has covered: with the roots /m/a and /m, the second walk
            // lists /m but not /m/a again.
            std::erase_if(level, [&](const FilePath& folder) { return seen.contains(folder); });
            std::vector<Listing> listings(level.size());
            parallelFor(level.size(), [&](std::size_t index) {
                listings[index] = stop.stop_requested() ? unreachableListing(level[index]) : list(level[index]);
            });

            std::vector<FilePath> next;
            for (std::size_t index = 0; index < level.size(); ++index) {
                Listing& listing = listings[index];
                seen.insert(level[index]);
                // An empty root looks just like the mount point of a drive that is not mounted, so
                // it does not pass for a folder without music. Empty subfolders are not reported.
                if (!listing.hasEntries && std::ranges::count(roots, level[index]) > 0)
                    listing = unreachableListing(level[index]);
                moveAppend(walk.files, listing.found.files);
                moveAppend(walk.unreachable, listing.found.unreachable);
                moveAppend(next, listing.subfolders);
            }
            level = std::move(next);
        }
    }
    return walk;
}

} // namespace ravo
