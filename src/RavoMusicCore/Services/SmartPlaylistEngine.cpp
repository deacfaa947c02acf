/*
 * Builds each built-in playlist by pairing a selection rule with a sort key and handing both to
 * one shared sorting helper. Keys sort in ascending order, so rules that want the largest value
 * first negate it. Recently added tracks take a separate path, which limits the count first and
 * then looks at the age. Nothing is kept between calls: the result depends on the library and the
 * time passed in.
 */
#include "RavoMusicCore/Services/SmartPlaylistEngine.h"

namespace ravo {
namespace {

using enum SmartPlaylistKind;

constexpr SmartPlaylistRow kinds[] = {
    {hiResLossless, "hiResLossless", text("Hi-Res Lossless", "Hi-Res Kayıpsız"), "waveform.badge.magnifyingglass"},
    {flacAlacVault, "flacAlacVault", text("FLAC / ALAC Vault", "FLAC / ALAC Kasası"), "opticaldisc.fill"},
    {recentlyAdded, "recentlyAdded", text("Recently Added", "Son Eklenenler"), "clock.arrow.circlepath"},
    {mostPlayed, "mostPlayed", text("Most Played", "En Çok Dinlenenler"), "flame.fill"},
    {favorites, "favorites", text("Favorites", "Favoriler"), "heart.fill"},
    {missingMetadata, "missingMetadata", text("Missing Metadata", "Eksik Etiketler"), "tag.slash.fill"},
};

/// The selected tracks in ascending order of their keys, and at most `limit` of them.
template <typename Select, typename Key>
TrackList ordered(const TrackList& library, Select isSelected, Key keyOf, std::size_t limit = SIZE_MAX) {
    // With the keys side by side the sort seldom has to visit a record, and the position keeps it stable.
    std::vector<std::pair<std::invoke_result_t<Key, const AudioTrack&>, qsizetype>> entries;
    for (qsizetype position = 0; position < library.size(); ++position) {
        if (std::invoke(isSelected, *library[position]))
            entries.emplace_back(keyOf(*library[position]), position);
    }
    // Moves the smallest keys to the front, so that only they need a full sort: with 5,000 entries
    // and a limit of 100, just 100 are sorted. Without the check, resize would lengthen a shorter
    // list with blank entries.
    if (limit < entries.size()) {
        std::ranges::nth_element(entries, entries.begin() + std::ptrdiff_t(limit));
        entries.resize(limit);
    }
    std::ranges::sort(entries);

    TrackList tracks;
    tracks.reserve(std::ssize(entries));
    for (const auto& [key, position] : entries)
        tracks.append(library[position]);
    return tracks;
}

// Picks the 100 newest tracks and then drops those added more than 30 days before now. If 40 of
// the 100 are recent, 40 remain. If all of them are old they all stay, so a library that has not
// grown for months still fills this list.
TrackList newest(const TrackList& library, Date now) {
    constexpr std::size_t limit = 100;
    const Date since = now - std::chrono::days(30);
    const auto newestFirst = [](const AudioTrack& track) { return -unixTime(track.dateAdded); };
    const auto any = [](const AudioTrack&) { return true; };
    const auto isOld = [since](const TrackPtr& track) { return track->dateAdded < since; };

    TrackList tracks = ordered(library, any, newestFirst, limit);
    if (!std::ranges::all_of(tracks, isOld))
        tracks.removeIf(isOld);
    return tracks;
}

} // namespace

// The argument only selects the overload, and its value is not used. The span refers to a constant
// table, so it stays valid.
std::span<const SmartPlaylistRow> enumTable(SmartPlaylistKind) {
    return kinds;
}

TrackList SmartPlaylistEngine::tracks(SmartPlaylistKind kind, const TrackList& library, Date now) {
    using Track = const AudioTrack&;
    const auto byTitle = [](Track track) { return track.keys.title(); };
    const auto byFileName = [](Track track) { return track.keys.fileName(); };
    // A rate of 96,000 becomes -96,000 and comes before -44,100. The bit depth decides only
    // between equal rates.
    const auto finestFirst = [](Track track) { return std::pair(-track.sampleRate, -double(track.bitDepth)); };
    // Equal play counts fall back to the title.
    const auto mostPlayedFirst = [](Track track) { return std::pair(-track.playCount, track.keys.title()); };
    const auto wasPlayed = [](Track track) { return track.playCount > 0; };
    const auto isInVault = [](Track track) {
        return track.codec == AudioCodecKind::flac || track.codec == AudioCodecKind::alac;
    };

    switch (kind) {
    case hiResLossless:
        return ordered(library, &AudioTrack::isHiRes, finestFirst);
    case flacAlacVault:
        return ordered(library, isInVault, byTitle);
    case mostPlayed:
        return ordered(library, wasPlayed, mostPlayedFirst);
    case favorites:
        return ordered(library, &AudioTrack::isFavorite, byTitle);
    case missingMetadata:
        return ordered(library, &AudioTrack::hasMissingMetadata, byFileName);
    case recentlyAdded:
        break;
    }
    return newest(library, now);
}

} // namespace ravo
