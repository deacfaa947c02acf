#pragma once

#include "RavoMusicCore/Models/TrackGroups.h"

namespace ravo {

/// The library by album and by artist, each in order of name. A value; making one belongs in the background.
struct LibraryGroups {
    QList<AlbumGroup> albums;
    QList<ArtistGroup> artists;

    /// An album is keyed by its tracks' artist and title, whatever their case; an artist by the name as written.
    static LibraryGroups of(const TrackList& tracks);
};

} // namespace ravo
