#pragma once

#include "Platform/Base/Files.h"

namespace ravo {

/// The lyrics file beside an audio file, if there is one: its name with ".lrc" in any case, as a drive that does not
/// tell cases apart finds it. Any thread.
inline std::optional<FilePath> findSidecarURL(const FilePath& audioURL) {
    // The two usual ones first; a file of any other case would get a second sidecar beside it on saving.
    for (const char* extension : {".lrc", ".LRC", ".Lrc", ".LRc", ".LrC", ".lRC", ".lRc", ".lrC"}) {
        if (FilePath sidecar = audioURL.withoutExtension().appending(extension); fileExists(sidecar))
            return sidecar;
    }
    return std::nullopt;
}

} // namespace ravo
