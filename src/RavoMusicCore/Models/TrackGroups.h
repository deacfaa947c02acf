/*
 * Gathers tracks into albums and artists, with ids made from lower-cased names, so that spellings
 * differing only in case share an id.
 */
#pragma once

// Albums and artists as the views show them. Values; any thread.

#include "RavoMusicCore/Models/AudioTrack.h"

#include <numeric>

namespace ravo {

struct AlbumGroup {
    QString title;
    QString artist;
    std::optional<std::int64_t> year;
    TrackList tracks;
    std::optional<QString> artworkCacheKey;

    static QString idFor(const QString& artist, const QString& title) {
        return artist.toLower() + "::" + title.toLower();
    }
    QString id() const { return idFor(artist, title); }

    bool isHiRes() const { return std::ranges::any_of(tracks, &AudioTrack::isHiRes); }
    // The 0.0 seed keeps the sum a double; a plain 0 would cut every partial sum to a whole
    // number. No tracks give 0.
    double totalDuration() const {
        return std::accumulate(
            tracks.begin(), tracks.end(), 0.0, [](double sum, const TrackPtr& track) { return sum + track->duration; });
    }

    // Compares tracks by TrackPtr's own equality, whereas MusicLibrarySnapshot compares the
    // records behind the pointers.
    friend bool operator==(const AlbumGroup&, const AlbumGroup&) = default;
};

struct ArtistGroup {
    QString name;
    TrackList tracks;
    qsizetype albumCount = 0;
    std::optional<QString> artworkCacheKey;

    QString id() const { return name.toLower(); }

    friend bool operator==(const ArtistGroup&, const ArtistGroup&) = default;
};

} // namespace ravo
