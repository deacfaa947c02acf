/*
 * Serves small reads from one buffered window, and passes large ones straight to the file. A
 * source in memory is a window that covers everything.
 */
#include "RavoMusicCore/Tags/ByteSource.h"

namespace ravo {
namespace {

constexpr qint64 windowSize = 4096;

} // namespace

ByteSource::ByteSource(const FilePath& path) : m_file(File::openForReading(path)) {
    const FileStatus status = m_file->status();
    if (status.kind != FileKind::Regular)
        throw FileError("read", path, status.kind == FileKind::Directory ? EISDIR : EINVAL);
    m_size = status.size;
}

QByteArray ByteSource::read(qint64 offset, qint64 count) const {
    // An offset at or past the end leaves nothing to read and gives an empty result.
    count = std::min(count, m_size - offset);
    if (count <= 0)
        return {};
    // Bytes in memory never get past this check, which matters because they have no file.
    if (offset < m_windowStart || offset + count > m_windowStart + m_window.size()) {
        if (count >= windowSize)
            return m_file->read(offset, count);
        m_window = m_file->read(offset, std::min(windowSize, m_size - offset));
        m_windowStart = offset;
    }
    return m_window.mid(offset - m_windowStart, count);
}

void ByteSource::copyRestTo(File& destination, qint64 offset) const {
    if (m_file)
        destination.writeRestOf(*m_file, offset);
    else
        destination.write(m_window.mid(offset));
}

} // namespace ravo
