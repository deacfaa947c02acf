/*
 * Pairs a page with the one payload that it may need, a smart rule or a playlist id. The
 * constructors convert implicitly, so a caller can pass a bare page, kind or id, and page and
 * payload are set together.
 */
#pragma once

#include "RavoMusicCore/Services/SmartPlaylistEngine.h"

namespace ravo {

/// What the studio's centre shows. A value.
struct MusicSidebarDestination {
    enum Page {
        allTracks,
        albums,
        artists,
        hiResLossless,
        favorites,
        queue,
        lyrics,
        smartPlaylist,
        userPlaylist,
        batchTagEditor,
        duplicateFinder,
        dacAndEQ,
        settings
    };

    Page page = allTracks;
    /// For `smartPlaylist`.
    SmartPlaylistKind kind{};
    /// For `userPlaylist`.
    Uuid playlistID;

    MusicSidebarDestination(Page page = allTracks) : page(page) {}
    MusicSidebarDestination(SmartPlaylistKind kind) : page(smartPlaylist), kind(kind) {}
    MusicSidebarDestination(const Uuid& playlistID) : page(userPlaylist), playlistID(playlistID) {}

    /// The rule behind the page's list, if it has one.
    std::optional<SmartPlaylistKind> smartRule() const {
        // These two pages have a fixed rule of their own; their `kind` keeps its default value and
        // must not be returned.
        if (page == hiResLossless)
            return SmartPlaylistKind::hiResLossless;
        if (page == favorites)
            return SmartPlaylistKind::favorites;
        return page == smartPlaylist ? std::optional(kind) : std::nullopt;
    }

    // Compares all three fields: the `favorites` page differs from a `smartPlaylist` page whose
    // kind is favorites, though both give the same rule.
    friend bool operator==(const MusicSidebarDestination&, const MusicSidebarDestination&) = default;
};

} // namespace ravo
