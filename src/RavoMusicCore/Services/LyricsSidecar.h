#pragma once

#include "Platform/Base/Files.h"

namespace ravo {

/// The lyrics file beside an audio file, if there is one. Any thread.
inline std::optional<FilePath> findSidecarURL(const FilePath& audioURL) {
    for (const char* extension : {".lrc", ".LRC"}) {
        if (FilePath sidecar = audioURL.withoutExtension().appending(extension); fileExists(sidecar))
            return sidecar;
    }
    return std::nullopt;
}

} // namespace ravo
