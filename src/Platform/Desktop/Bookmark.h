#pragma once

// Remembering a file or folder so that it is found again after it was renamed in its folder. Any thread.

#include "Platform/Base/File.h"

namespace ravo {

/// Opaque bytes to store. Throws FileError if nothing is there.
QByteArray makeBookmark(const FilePath& path);

struct ResolvedBookmark {
    FilePath path;
    /// The location was renamed or replaced, so the bookmark should be made anew.
    bool isStale = false;
};

std::optional<ResolvedBookmark> resolveBookmarkData(QByteArrayView bookmark);

/// Holds on to a location, which keeps its drive from being unmounted. Empty if nothing is there.
Descriptor holdLocation(const FilePath& path);

} // namespace ravo
