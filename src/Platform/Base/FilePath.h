#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <optional>

// File names as bytes, and the small path operations that touch no file. Any thread.

namespace ravo {

/// A path exactly as the file system has it: bytes, which need not be UTF-8. Cheap to copy; touches no file.
class FilePath {
public:
    FilePath() = default;
    FilePath(const char* bytes) : m_bytes(bytes) {}
    explicit FilePath(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    explicit FilePath(const QString& text) : m_bytes(text.toUtf8()) {}

    /// None unless this is a file URL of the local machine.
    static std::optional<FilePath> fromUrl(QByteArrayView url);
    QByteArray url() const;

    /// The path as text if it is UTF-8, and otherwise as a file URL, so that no byte is lost in a text file.
    QString storedText() const;
    static FilePath fromStoredText(const QString& text);

    const QByteArray& bytes() const { return m_bytes; }
    /// For system calls. A path that holds NUL gives the empty path, so that it cannot name another file.
    const char* c_str() const;
    /// For people: bytes that are not UTF-8 show as U+FFFD.
    QString text() const { return QString::fromUtf8(m_bytes); }

    bool isEmpty() const { return m_bytes.isEmpty(); }
    bool isAbsolute() const { return m_bytes.startsWith('/'); }
    /// Whether this is the folder itself or lies anywhere beneath it.
    bool isWithin(const FilePath& folder) const;

    FilePath parent() const;
    FilePath fileName() const;
    /// The file name without its extension.
    FilePath stem() const { return fileName().withoutExtension(); }
    /// Without the dot, in its own case. A leading dot starts no extension.
    QString extension() const;
    FilePath withoutExtension() const;
    FilePath appending(QByteArrayView suffix) const;

    /// Without ".", "..", doubled and trailing slashes. Links are not followed.
    FilePath standardized() const;

    friend FilePath operator/(const FilePath& folder, const FilePath& child);
    friend FilePath operator/(const FilePath& folder, const QString& child) { return folder / FilePath(child); }
    friend FilePath operator/(const FilePath& folder, const char* child) { return folder / FilePath(child); }
    friend bool operator==(const FilePath& left, const FilePath& right) { return left.m_bytes == right.m_bytes; }
    friend std::strong_ordering operator<=>(const FilePath& left, const FilePath& right) {
        return left.m_bytes.compare(right.m_bytes) <=> 0;
    }
    friend std::size_t qHash(const FilePath& path, std::size_t seed = 0) { return qHash(path.m_bytes, seed); }

private:
    QByteArray m_bytes;
};

/// Decodes each %XX once. A '%' that starts no such escape stays as it is, where Qt's decoder would make a byte of
/// whatever follows it.
QByteArray percentDecoded(QByteArrayView encoded);

/// A URL as it was given, with only the bytes escaped that a URL cannot hold as they are: spaces, controls and
/// whatever is not ASCII. Its escapes stay as they are, so that it still means the same once decoded.
QByteArray withUnsafeBytesEscaped(QByteArrayView url);

} // namespace ravo
