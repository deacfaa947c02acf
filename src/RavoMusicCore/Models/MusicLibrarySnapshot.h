#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

/// A playlist that the user made. It names its tracks by path, and keeps those that have left the library.
struct UserPlaylist {
    Uuid id;
    QString name;
    QList<FilePath> trackPaths;
    Date createdAt;
    Date updatedAt;

    friend bool operator==(const UserPlaylist&, const UserPlaylist&) = default;

    static constexpr auto jsonFields() {
        using T = UserPlaylist;
        return std::tuple{jsonField("id", &T::id), jsonField("name", &T::name), jsonField("trackPaths", &T::trackPaths),
            jsonField("createdAt", &T::createdAt), jsonField("updatedAt", &T::updatedAt)};
    }
};

/// What library.json holds. Cheap to copy; any thread.
struct MusicLibrarySnapshot {
    TrackList tracks;
    QList<UserPlaylist> playlists;
    std::optional<Date> lastScannedAt;

    friend bool operator==(const MusicLibrarySnapshot& left, const MusicLibrarySnapshot& right) {
        const auto isSameTrack = [](const TrackPtr& one, const TrackPtr& other) { return *one == *other; };
        return std::ranges::equal(left.tracks, right.tracks, isSameTrack) && left.playlists == right.playlists
            && left.lastScannedAt == right.lastScannedAt;
    }

    static constexpr auto jsonFields() {
        using T = MusicLibrarySnapshot;
        return std::tuple{jsonField("tracks", &T::tracks), jsonField("playlists", &T::playlists),
            jsonField("lastScannedAt", &T::lastScannedAt)};
    }
};

} // namespace ravo
