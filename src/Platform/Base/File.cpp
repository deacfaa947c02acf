/*
 * Reads and writes through Linux file descriptors, and reports failed operations as FileError with
 * the file's name and errno. File opens in its constructor, and its Descriptor closes when
 * destroyed. Reads take an explicit offset and leave the descriptor's position alone, while writes
 * go wherever the descriptor stands. Both loop until short transfers add up.
 */
#include "Platform/Base/File.h"

#include "Platform/Base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace ravo {
namespace {

constexpr std::int64_t pieceSize = 1 << 20;

QString describe(const char* action, const FilePath& path, int code) {
    // Gives null for a code it does not know, hence the fallback text.
    const char* reason = strerrordesc_np(code);
    return formatText("“{}” couldn’t be {}: {}.", path.fileName().text(), action, reason ? reason : "Unknown error");
}

} // namespace

FileError::FileError(const char* action, const FilePath& path, int code)
    : Error(describe(action, path, code)), m_code(code) {}

FileStatus FileStatus::from(const struct stat& status) {
    const FileKind kind = S_ISREG(status.st_mode) ? FileKind::Regular
        : S_ISDIR(status.st_mode)                 ? FileKind::Directory
                                                  : FileKind::Other;
    const auto dateOf = [](timespec time) {
        return dateFromUnixTime(double(time.tv_sec) + double(time.tv_nsec) / 1e9);
    };
    return {kind, status.st_size, dateOf(status.st_mtim), {status.st_dev, status.st_ino}, dateOf(status.st_ctim)};
}

Descriptor::~Descriptor() {
    if (m_number >= 0)
        ::close(m_number);
}

// O_NONBLOCK keeps open from waiting for a FIFO's other end, O_CLOEXEC closes the descriptor when
// another program is executed, and O_NOCTTY keeps a terminal from becoming the controlling one.
// The stored path serves only for error messages.
File::File(const FilePath& path, int flags, unsigned mode, const FilePath& shownAs)
    : m_path(shownAs.isEmpty() ? path : shownAs),
      m_descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode)) {
    // FileError's default argument reads errno at the throw, so nothing that may change errno
    // belongs between the system call and this point.
    if (!m_descriptor)
        throw FileError("opened", m_path);
}

File File::openForReading(const FilePath& path) {
    return {path, O_RDONLY};
}

File File::openForAppending(const FilePath& path) {
    return {path, O_WRONLY | O_APPEND | O_CREAT};
}

FileStatus File::status() const {
    struct stat status {};
    if (::fstat(descriptor(), &status) != 0)
        throw FileError("read", m_path);
    return FileStatus::from(status);
}

QByteArray File::read(std::int64_t offset, std::int64_t count) const {
    if (offset < 0)
        throw FileError("read", m_path, EINVAL);
    // Only large requests look up the size, so that a huge count does not become a huge
    // allocation. For a 5 MiB file read from 0, the maximum count shrinks to 5 MiB.
    if (count > pieceSize) {
        // Files under /proc state a size of 0, so one piece is always asked for.
        count = std::clamp(status().size - offset, pieceSize, count);
    }
    QByteArray bytes(std::max<std::int64_t>(count, 0), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::pread(descriptor(), bytes.data() + filled, bytes.size() - filled, offset + filled);
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            throw FileError("read", m_path);
        // An interrupted call returns -1, which counts as 0 bytes here, and the loop asks again.
        filled += std::max<ssize_t>(got, 0);
    }
    return filled == bytes.size() ? bytes : bytes.first(filled);
}

void File::write(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            throw FileError("written", m_path);
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
}

// Stops at the first empty read, so bytes added to the source meanwhile are copied too. The source
// must not be the file being appended to, as its end would keep moving away.
void File::writeRestOf(const File& source, std::int64_t offset) {
    for (QByteArray piece; !(piece = source.read(offset, pieceSize)).isEmpty(); offset += piece.size())
        write(piece);
}

void File::sync() {
    if (::fsync(descriptor()) != 0)
        throw FileError("written", m_path);
}

} // namespace ravo
