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

/// A new name that a track's file is about to get, or has got without the record knowing yet.
struct PlannedRename {
    FilePath from;
    FilePath to;

    friend bool operator==(const PlannedRename&, const PlannedRename&) = default;

    static constexpr auto jsonFields() {
        using T = PlannedRename;
        return std::tuple{jsonField("from", &T::from), jsonField("to", &T::to)};
    }
};

/// In the order in which they are carried out.
using RenamePlan = QList<PlannedRename>;

/// What library.json holds. Cheap to copy; any thread.
struct MusicLibrarySnapshot {
    TrackList tracks;
    QList<UserPlaylist> playlists;
    std::optional<Date> lastScannedAt;
    /// Only while files are being renamed, so that the records find them again if the player dies meanwhile.
    std::optional<RenamePlan> plannedRenames;

    /// As decodeJson, but on all cores and in little memory.
    static MusicLibrarySnapshot decode(QByteArrayView text);

    friend bool operator==(const MusicLibrarySnapshot& left, const MusicLibrarySnapshot& right) {
        const auto isSameTrack = [](const TrackPtr& one, const TrackPtr& other) { return *one == *other; };
        return std::ranges::equal(left.tracks, right.tracks, isSameTrack) && left.playlists == right.playlists
            && left.lastScannedAt == right.lastScannedAt && left.plannedRenames == right.plannedRenames;
    }

    static constexpr auto jsonFields() {
        using T = MusicLibrarySnapshot;
        return std::tuple{jsonField("tracks", &T::tracks), jsonField("playlists", &T::playlists),
            jsonField("lastScannedAt", &T::lastScannedAt), jsonField("plannedRenames", &T::plannedRenames)};
    }
};

} // namespace ravo
