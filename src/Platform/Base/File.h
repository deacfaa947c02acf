#pragma once

#include "Platform/Base/Date.h"
#include "Platform/Base/Error.h"
#include "Platform/Base/FilePath.h"

#include <cerrno>
#include <cstdint>
#include <utility>

struct stat;

namespace ravo {

class FileError : public Error {
public:
    /// `action` completes "couldn't be …", as "opened" does.
    FileError(const char* action, const FilePath& path, int code = errno);

    /// The errno value.
    int code() const { return m_code; }

private:
    int m_code;
};

/// What makes two paths the same file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend auto operator<=>(
        const FileIdentity&, const FileIdentity&) = default; // NOLINT(modernize-use-nullptr): a false alarm
};

enum class FileKind { Regular, Directory, Other };

struct FileStatus {
    FileKind kind = FileKind::Other;
    std::int64_t size = 0;
    Date modifiedAt;
    FileIdentity identity;
    /// When anything about the file last changed. Unlike modifiedAt, no program can set it back.
    Date changedAt;

    static FileStatus from(const struct stat& status);
};

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor();

    int number() const { return m_number; }
    explicit operator bool() const { return m_number >= 0; }

private:
    int m_number;
};

/// An open file. Every operation throws FileError. One thread at a time.
class File {
public:
    /// `flags` and `mode` are those of open(2). Opening never blocks, not even on a FIFO.
    /// Errors name `shownAs` if it is given.
    File(const FilePath& path, int flags, unsigned mode = 0666, const FilePath& shownAs = {});
    static File openForReading(const FilePath& path);
    static File openForAppending(const FilePath& path);

    int descriptor() const { return m_descriptor.number(); }
    FileStatus status() const;

    /// Fewer bytes only at the end of the file. Memory is taken for what is there, not for what is asked.
    QByteArray read(std::int64_t offset, std::int64_t count) const;
    void write(QByteArrayView bytes);
    /// Appends everything from `offset` to the end of `source`, a piece at a time.
    void writeRestOf(const File& source, std::int64_t offset);
    void sync();

private:
    FilePath m_path;
    Descriptor m_descriptor;
};

} // namespace ravo
