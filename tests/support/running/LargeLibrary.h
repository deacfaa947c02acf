#pragma once

namespace ravo {

enum class Covers { None, OneForEachAlbum };

/// Stores a library of made-up tracks, ten to an album and five albums to an artist, as the player would have after
/// a scan. Their files do not exist.
void storeLargeLibrary(int trackCount, Covers covers = Covers::None);

} // namespace ravo
