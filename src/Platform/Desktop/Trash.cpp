#include "Platform/Desktop/Trash.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"

#include <QFile>

namespace ravo {

void moveToTrash(const FilePath& path) {
    constexpr auto action = "moved to the Trash";
    if (!fileExists(path))
        throw FileError(action, path, ENOENT);
    // Qt names files by text, and the text of such a name could be that of another file.
    if (!path.bytes().isValidUtf8())
        throw FileError(action, path, EILSEQ);

    createDirectories(applicationSupportDirectory());
    errno = 0;
    if (!QFile::moveToTrash(path.text()))
        throw FileError(action, path, errno != 0 ? errno : EPERM);
}

} // namespace ravo
