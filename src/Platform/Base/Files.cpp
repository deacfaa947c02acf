/*
 * Queries, reads, lists, creates, renames and removes files by path. Queries answer false or
 * nothing when the system call fails, whereas reading, listing, creating and renaming throw
 * FileError. Status lookups follow links, so a link counts as whatever it points to.
 */
#include "Platform/Base/Files.h"

#include "Platform/Base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace ravo {
namespace {

bool hasKind(const FilePath& path, FileKind kind) {
    const auto status = fileStatus(path);
    return status && status->kind == kind;
}

bool renameWithoutOverwriting(const FilePath& from, const FilePath& to) {
    // The kernel checks and renames in one step, so a target that appears meanwhile is not
    // overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors, EEXIST among them, are final, and errno still holds them for renameFile to
    // report.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Network and FUSE file systems may not know the flag. Looking first is the best that can be done there.
    struct stat status {};
    // lstat looks at a link itself, so even a dangling one counts as taken. Only ENOENT, a free
    // name, lets the rename go ahead; an error such as EACCES stays in errno.
    if (::lstat(to.c_str(), &status) == 0)
        errno = EEXIST;
    return errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::optional<FileStatus> fileStatus(const FilePath& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStatus::from(status);
}

bool fileExists(const FilePath& path) {
    // A dangling link counts as missing.
    return fileStatus(path).has_value();
}

bool isRegularFile(const FilePath& path) {
    return hasKind(path, FileKind::Regular);
}

bool isDirectory(const FilePath& path) {
    return hasKind(path, FileKind::Directory);
}

bool isExecutableFile(const FilePath& path) {
    // Directories can pass the X_OK test too, where it means permission to search, so the kind is
    // checked first.
    return isRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

bool isSameFile(const FilePath& left, const FilePath& right) {
    const auto leftStatus = fileStatus(left);
    const auto rightStatus = fileStatus(right);
    // Hard links and symbolic links to one file are the same; two missing files are not.
    return leftStatus && rightStatus && leftStatus->identity == rightStatus->identity;
}

FilePath absolutePath(const FilePath& path) {
    // If the working directory cannot be resolved, "/" stands in for it. Standardizing works on
    // the text alone, so "link/.." vanishes without the link being followed.
    return (path.isAbsolute() ? path : resolvedPath(".").value_or("/") / path).standardized();
}

std::optional<FilePath> resolvedPath(const FilePath& path) {
    char resolved[PATH_MAX];
    // realpath needs the whole path to exist, so a file yet to be created gives nothing.
    if (!::realpath(path.c_str(), resolved))
        return std::nullopt;
    return FilePath(resolved);
}

QByteArray readFile(const FilePath& path) {
    // The maximum count asks for everything; read cuts it down to the file's size before
    // allocating.
    return File::openForReading(path).read(0, std::numeric_limits<std::int64_t>::max());
}

std::optional<QByteArray> tryReadFile(const FilePath& path) {
    try {
        return readFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<QString> tryReadUtf8File(const FilePath& path) {
    const auto bytes = tryReadFile(path);
    return bytes ? decodeUtf8(*bytes) : std::nullopt;
}

std::vector<FilePath> listDirectory(const FilePath& folder) {
    std::vector<FilePath> entries;
    std::error_code error;
    // The error_code forms do not throw filesystem errors. A failure makes the iterator equal to
    // the end, so the error must be checked after the loop to tell it from a finished listing.
    for (std::filesystem::directory_iterator entry(folder.c_str(), error), end; entry != end; entry.increment(error))
        entries.emplace_back(entry->path().c_str());
    if (error)
        throw FileError("read", folder, error.value());
    // The system lists entries in no set order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void createDirectories(const FilePath& folder, unsigned mode) {
    if (isDirectory(folder))
        return;
    // The recursion ends at "/" or ".", which are their own parents. The given mode is not passed
    // on, so it applies to the last folder only.
    if (const FilePath parent = folder.parent(); parent != folder)
        createDirectories(parent);
    // Someone else may create the folder after the check above, so EEXIST is fine as long as a
    // directory is there.
    if (::mkdir(folder.c_str(), mode) != 0 && !(errno == EEXIST && isDirectory(folder)))
        throw FileError("created", folder);
}

bool removeFile(const FilePath& path) {
    // Removes a link itself, not its target, and fails on a directory.
    return ::unlink(path.c_str()) == 0;
}

void renameFile(const FilePath& from, const FilePath& to, Overwrite overwrite) {
    const bool renamed =
        overwrite == Overwrite::Yes ? ::rename(from.c_str(), to.c_str()) == 0 : renameWithoutOverwriting(from, to);
    // Either way of renaming leaves its error in errno, which FileError reads here.
    if (!renamed)
        throw FileError("renamed", from);
}

} // namespace ravo
