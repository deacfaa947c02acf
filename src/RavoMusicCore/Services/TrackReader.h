#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"
#include "RavoMusicCore/Services/AudioFileWalk.h"

namespace ravo {

/// A fresh record of a file, with the identity and the user's data of `known` if that is not null. What cannot be
/// read gets a fallback, but a known file that cannot be opened keeps its record. Only a file that has vanished gives
/// null. Any thread.
TrackPtr readTrack(const FoundFile& file, const TrackPtr& known, ArtworkDiskCache& artworkCache);

} // namespace ravo
