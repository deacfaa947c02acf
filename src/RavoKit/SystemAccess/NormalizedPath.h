#pragma once

#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"

// The one spelling of a path that the stored access rights use. Any thread.

namespace ravo {

/// The one spelling of a path that a caller may have written with "~", "." or a trailing slash.
inline FilePath normalizedPath(const FilePath& path) {
    return absolutePath(expandingTilde(path));
}

} // namespace ravo
