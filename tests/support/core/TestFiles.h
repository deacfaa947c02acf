#pragma once

#include "Platform/Base/FilePath.h"

#include <QStringList>

namespace ravo {

/// A new folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const FilePath& path() const { return m_path; }
    FilePath operator/(const FilePath& name) const { return m_path / name; }

    /// Creates a file and the folders above it.
    FilePath write(const FilePath& name, QByteArrayView content) const;
    /// Creates an executable shell script.
    FilePath writeScript(const FilePath& name, const QByteArray& body) const;

private:
    FilePath m_path;
};

/// A file of the project, such as "scripts/with-desktop".
FilePath sourceFile(const FilePath& relativePath);
/// One of the programs of this build.
FilePath builtProgram(const FilePath& name);

/// Runs an installed tool and returns its output. Throws if it is missing or fails.
QByteArray runTool(const QString& name, const QStringList& arguments);

/// Text in UTF-16 of that byte order, "LE" or "BE", as iconv writes it, with no byte-order mark.
QByteArray utf16(const QByteArray& utf8, const QString& byteOrder);
/// The same with a byte-order mark before it.
QByteArray markedUtf16(const QByteArray& utf8, const QString& byteOrder);

/// Puts this process and its children under the Turkish locale, whose decimal separator is a comma.
class TurkishLocale {
public:
    TurkishLocale();
    ~TurkishLocale();

private:
    TemporaryFolder m_folder;
};

} // namespace ravo
