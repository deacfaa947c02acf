#pragma once

// Finds the audio files beneath the watched folders. Blocks, and uses all cores; any thread.

#include "Platform/Base/File.h"

#include <stop_token>
#include <vector>

namespace ravo {

struct FoundFile {
    FilePath path;
    FileStatus status;
};

struct AudioFileWalk {
    /// Regular files and links to them, each once, in an order that depends on their paths alone.
    std::vector<FoundFile> files;
    /// Places that could not be looked into, so that a file not found there may well exist. A watched folder with
    /// nothing at all in it is one: that is how an unplugged drive looks.
    std::vector<FilePath> unreachable;
};

/// Passes over hidden entries, packages and links to folders. After a stop request, the rest counts as unreachable.
AudioFileWalk walkAudioFiles(const std::vector<FilePath>& folders, const std::stop_token& stop = {});

} // namespace ravo
