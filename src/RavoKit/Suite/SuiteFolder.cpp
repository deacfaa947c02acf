/*
 * Writes the exchanged files and lists folders, turning a FileError into false or an empty list,
 * so that callers need no handler of their own.
 */
#include "RavoKit/Suite/SuiteFolder.h"

#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"

namespace ravo {

// makerDirectory() is evaluated even when a path is given, because value_or() takes a finished
// value.
SuiteFolder::SuiteFolder(std::optional<FilePath> path) : m_path(path.value_or(makerDirectory() / "SuiteTelemetry")) {}

bool SuiteFolder::write(const FilePath& name, QByteArrayView content) const {
    try {
        // Commands are not authenticated: this mode is what keeps other users out.
        createDirectories(m_path, 0700);
        // A name may hold subfolders. The root comes first, or this call would create it without
        // the 0700 mode.
        createDirectories((m_path / name).parent());
        replaceFile(m_path / name, content, {.sync = false});
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<FilePath> visibleFileNames(const FilePath& folder, const QString& extension) {
    std::vector<FilePath> names;
    try {
        for (const FilePath& entry : listDirectory(folder)) {
            // Only the entry's side is lowered, so the extension must be passed in lower case.
            if (!entry.fileName().bytes().startsWith('.') && entry.extension().toLower() == extension)
                names.push_back(entry.fileName());
        }
    } catch (const FileError&) {
        // A listing that fails midway gives nothing rather than a part.
        return {};
    }
    return names;
}

} // namespace ravo
