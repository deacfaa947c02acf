#pragma once

#include "Platform/Base/File.h"

namespace ravo {

/// The content of an audio file, on disk or in memory, for readers that pick small pieces out of it. One thread at
/// a time.
class ByteSource {
public:
    /// Throws FileError, also for anything but a regular file.
    explicit ByteSource(const FilePath& path);
    explicit ByteSource(QByteArray bytes) : m_size(bytes.size()), m_window(std::move(bytes)) {}

    qint64 size() const { return m_size; }

    /// Fewer bytes only at the end. Throws FileError.
    QByteArray read(qint64 offset, qint64 count) const;
    /// Appends everything from `offset` on, a piece at a time. Throws FileError.
    void copyRestTo(File& destination, qint64 offset) const;

private:
    std::optional<File> m_file;
    qint64 m_size = 0;
    // What was read last. Headers lie close together, so one system call serves many of them.
    mutable QByteArray m_window;
    mutable qint64 m_windowStart = 0;
};

} // namespace ravo
