#pragma once

#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"

// A library's totals, as a value. Any thread.

namespace ravo {

/// The figures that sum a library up.
struct LibraryCounts {
    std::int64_t tracks = 0;
    std::int64_t lossless = 0;
    std::int64_t hiRes = 0;
    std::int64_t playlists = 0;

    static LibraryCounts of(const MusicLibrarySnapshot& library) {
        return {
            .tracks = std::ssize(library.tracks),
            .lossless = std::ranges::count_if(library.tracks, &AudioTrack::isLossless),
            .hiRes = std::ranges::count_if(library.tracks, &AudioTrack::isHiRes),
            .playlists = std::ssize(library.playlists),
        };
    }
};

} // namespace ravo
