#include "Platform/Base/ReplaceFile.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/TemporarySiblings.h"
#include "Platform/Base/Text.h"

#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <climits>

namespace ravo {
namespace {

/// Also finds the target of a link whose file does not exist yet.
FilePath linkTarget(FilePath path) {
    constexpr int maximumLinks = 40;
    for (int followed = 0; followed < maximumLinks; ++followed) {
        char buffer[PATH_MAX];
        const ssize_t size = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (size < 0)
            return path;
        const FilePath target(QByteArray(buffer, size));
        path = target.isAbsolute() ? target : path.parent() / target;
    }
    throw FileError("written", path, ELOOP);
}

/// None if there is no file yet.
std::optional<struct stat> statusOfWritable(const FilePath& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FileError("written", path);
    }
    if (!S_ISREG(status.st_mode))
        throw FileError("written", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    // Root may write anything, but a file that was made read-only is still meant to stay as it is.
    if ((status.st_mode & 0222) == 0)
        throw FileError("written", path, EACCES);
    if (::access(path.c_str(), W_OK) != 0)
        throw FileError("written", path);
    return status;
}

void copyExtendedAttributes(const FilePath& from, const File& to) {
    if (::listxattr(from.c_str(), nullptr, 0) <= 0)
        return;
    QByteArray names(XATTR_LIST_MAX, Qt::Uninitialized);
    names.truncate(std::max<ssize_t>(::listxattr(from.c_str(), names.data(), names.size()), 0));
    QByteArray value(XATTR_SIZE_MAX, Qt::Uninitialized);
    for (const QByteArray& name : names.split('\0')) {
        const ssize_t size = ::getxattr(from.c_str(), name.constData(), value.data(), value.size());
        if (size < 0 || ::fsetxattr(to.descriptor(), name.constData(), value.constData(), size, 0) == 0)
            continue;
        // Some attributes are the system's to set, but none may be lost for want of space.
        if (errno == ENOSPC || errno == EDQUOT)
            throw FileError("written", from);
    }
}

/// As far as we are allowed, and as far as the file system has owners and modes at all.
void copyOwnerAndMode(const struct stat& from, const File& to) {
    if (::fchown(to.descriptor(), from.st_uid, from.st_gid) != 0)
        std::ignore = ::fchown(to.descriptor(), uid_t(-1), from.st_gid);
    ::fchmod(to.descriptor(), from.st_mode & 07777);
}

/// A file beside `target` that goes with the process unless it is given a name. Not every file system has them.
std::optional<File> createNameless(const FilePath& target, unsigned mode) try {
    if (isNamelessTemporaryDisabled())
        return std::nullopt;
    File file(target.parent(), O_WRONLY | O_TMPFILE, mode, target);
    // Held before it has a name, so that it is never taken for a leftover in the moment before the rename.
    holdAsTemporary(file);
    return file;
} catch (const FileError&) {
    return std::nullopt;
}

bool giveName(const File& nameless, const FilePath& name) {
    const FilePath link(formatText("/proc/self/fd/{}", nameless.descriptor()));
    return ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

void syncDirectory(const FilePath& folder) {
    if (const Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        ::fsync(directory.number());
}

} // namespace

void replaceFile(const FilePath& path, const std::function<void(File&)>& write, ReplaceOptions options) {
    const FilePath target = linkTarget(path);
    auto old = statusOfWritable(target);
    if (old && options.mode)
        old->st_mode = *options.mode;

    removeAbandonedTemporaries(target.parent());
    // A temporary that could not be removed after a failure, as on a drive that went, goes at the next write there.
    auto cleanAgain = qScopeGuard([&] { lookForAbandonedTemporariesAgain(target.parent()); });
    const unsigned mode = options.mode.value_or(old ? 0600 : 0666);
    std::optional<File> nameless = createNameless(target, mode);
    std::pair<File, FilePath> created = nameless ? std::pair(std::move(*nameless), newTemporarySibling(target.parent()))
                                                 : createHeldTemporary(target.parent(), mode, target);
    File& file = created.first;
    const FilePath& temporary = created.second;
    auto removeTemporary = qScopeGuard([&] { removeFile(temporary); });

    write(file);
    if (old) {
        copyExtendedAttributes(target, file);
        copyOwnerAndMode(*old, file);
    }
    if (options.sync)
        file.sync();
    if ((nameless && !giveName(file, temporary)) || ::rename(temporary.c_str(), target.c_str()) != 0)
        throw FileError("written", target);
    removeTemporary.dismiss();
    cleanAgain.dismiss();
    if (options.sync)
        syncDirectory(target.parent());
}

void replaceFile(const FilePath& path, QByteArrayView content, ReplaceOptions options) {
    const auto writeContent = [content](File& file) { file.write(content); };
    replaceFile(path, writeContent, options);
}

} // namespace ravo
