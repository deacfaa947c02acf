/*
 * Sorts the library into albums and artists for browsing. bucketsBy() splits the tracks by a text
 * key, albumOf() or artistOf() sums up each bucket, and sortedGroups() puts the results in order
 * of name.
 */
#include "RavoMusicApp/ViewModels/LibraryGroups.h"

#include "Platform/Base/Locale.h"

#include <QHash>
#include <QSet>

namespace ravo {
namespace {

/// The tracks that share a key, in library order.
template <typename Key>
std::vector<TrackList> bucketsBy(const TrackList& tracks, Key keyOf) {
    std::vector<TrackList> buckets;
    QHash<QString, std::size_t> positions;
    for (const TrackPtr& track : tracks) {
        const QString key = std::invoke(keyOf, *track);
        auto found = positions.constFind(key);
        if (found == positions.cend()) {
            // The size before the new bucket is added is that bucket's index. Keys a, b, a give a
            // the index 0 and b the index 1, with the first and third tracks in bucket 0. Indices
            // stay right when the vector grows, as pointers would not.
            found = positions.insert(key, buckets.size());
            buckets.emplace_back();
        }
        buckets[*found].append(track);
    }
    return buckets;
}

template <typename Value>
std::optional<Value> firstPresent(const TrackList& tracks, std::optional<Value> AudioTrack::*field) {
    const auto found =
        std::ranges::find_if(tracks, [field](const TrackPtr& track) { return (*track.*field).has_value(); });
    return found == tracks.end() ? std::nullopt : **found.*field;
}

AlbumGroup albumOf(TrackList tracks) {
    constexpr std::int64_t unnumbered = 999;
    // Taken before the sort, so the title and artist come from the first track in library order,
    // while the year and artwork come from the first in track order that has them.
    const TrackPtr first = tracks.first();
    // Numbers 3, none, 1 become 1, 3, none. Equal numbers keep their library order.
    std::ranges::stable_sort(
        tracks, {}, [=](const TrackPtr& track) { return track->trackNumber.value_or(unnumbered); });
    return {first->displayAlbum(), first->displayArtist(), firstPresent(tracks, &AudioTrack::year), tracks,
        firstPresent(tracks, &AudioTrack::artworkCacheKey)};
}

ArtistGroup artistOf(TrackList tracks) {
    QSet<QString> albums;
    // Lower case makes "Live" and "live" count as one album.
    for (const TrackPtr& track : tracks)
        albums.insert(track->displayAlbum().toLower());
    return {tracks.first()->displayArtist(), tracks, albums.size(), firstPresent(tracks, &AudioTrack::artworkCacheKey)};
}

// The buckets must not be empty, since both group functions read the first track; bucketsBy()
// makes a bucket only when it has a track for it.
template <typename Group>
QList<Group> sortedGroups(std::vector<TrackList> buckets, Group (*groupOf)(TrackList), QString Group::*name) {
    // A multimap keeps groups whose names collate alike, such as two artists' albums of one title,
    // in the order they came.
    std::multimap<QByteArray, Group> byName;
    for (TrackList& bucket : buckets) {
        // Frees the spare room that appending left, as the groups hold on to these lists.
        bucket.squeeze();
        Group group = groupOf(std::move(bucket));
        byName.emplace(collationKey(group.*name), std::move(group));
    }
    QList<Group> groups;
    groups.reserve(std::ssize(byName));
    for (auto& [key, group] : byName)
        groups.append(std::move(group));
    return groups;
}

} // namespace

LibraryGroups LibraryGroups::of(const TrackList& tracks) {
    const auto albumID = [](const AudioTrack& track) {
        return AlbumGroup::idFor(track.displayArtist(), track.displayAlbum());
    };
    return {sortedGroups(bucketsBy(tracks, albumID), albumOf, &AlbumGroup::title),
        sortedGroups(bucketsBy(tracks, &AudioTrack::displayArtist), artistOf, &ArtistGroup::name)};
}

} // namespace ravo
