#pragma once

// The built-in playlists: fixed rules that select and order the library's tracks. Any thread.

#include "RavoKit/Localization/RavoText.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

enum class SmartPlaylistKind { hiResLossless, flacAlacVault, recentlyAdded, mostPlayed, favorites, missingMetadata };

struct SmartPlaylistRow {
    SmartPlaylistKind value;
    const char* rawValue;
    LocalizedText localizedTitle;
    const char* symbolName;
};
std::span<const SmartPlaylistRow> enumTable(SmartPlaylistKind);

namespace SmartPlaylistEngine {

/// Tracks that the rule does not tell apart keep their order.
TrackList tracks(SmartPlaylistKind kind, const TrackList& library, Date now);

} // namespace SmartPlaylistEngine
} // namespace ravo
