#pragma once

#include "Platform/Base/Files.h"
#include "Platform/Base/JsonCoding.h"

namespace ravo {

/// The folder through which the user's apps talk, with paths relative to it. Any thread.
class SuiteFolder {
public:
    /// By default the one that all the suite's apps share. Touches no file.
    explicit SuiteFolder(std::optional<FilePath> path);

    const FilePath& path() const { return m_path; }

    /// Replaces a file in one step, making its folders. False if that failed.
    bool write(const FilePath& name, QByteArrayView content) const;

    /// None for a file that is missing or damaged.
    template <typename Record>
    std::optional<Record> read(const FilePath& name) const {
        return tryDecodeJson<Record>(tryReadFile(m_path / name).value_or(""));
    }

private:
    FilePath m_path;
};

/// The names in a folder that have the extension, in any case, and are not hidden. Empty if it cannot be listed.
std::vector<FilePath> visibleFileNames(const FilePath& folder, const QString& extension);

} // namespace ravo
