/*
 * Lines up folders in order of preference and returns the first match, so a tool in the bundle
 * wins over one installed on the system, and the fixed system folders win over PATH.
 */
#include "RavoKit/System/RavoBinaryLocator.h"

#include "Platform/Base/Files.h"

#include <QByteArrayList>

namespace ravo::RavoBinaryLocator {

std::optional<FilePath> locate(
    const QString& name, const Bundle& bundle, const std::vector<FilePath>& extraSearchDirectories) {
    std::vector<FilePath> folders{bundle.resourceDirectory() / "bin", bundle.resourceDirectory()};
    folders.insert(folders.end(), extraSearchDirectories.begin(), extraSearchDirectories.end());
    folders.insert(folders.end(), {"/opt/homebrew/bin", "/usr/local/bin", "/usr/bin", "/bin"});
    for (const QByteArray& entry : qgetenv("PATH").split(':')) {
        // Empty entries, as in "a::b", are dropped. Relative ones are made absolute, so that a
        // later change of the working directory cannot redirect the result.
        if (const FilePath folder(entry); !folder.isEmpty())
            folders.push_back(folder.isAbsolute() ? folder : absolutePath(folder));
    }

    for (const FilePath& folder : folders) {
        if (isExecutableFile(folder / name))
            return folder / name;
    }
    return std::nullopt;
}

} // namespace ravo::RavoBinaryLocator
