/*
 * Keeps the desktop's entry in step with the track and state it is given. Showing a track
 * publishes its details with whatever artwork the cache can give at once; if there is none, a
 * background load adds the image to the entry later. Only one load is kept, and both the next
 * track and a clear cancel it.
 */
#include "RavoMusicCore/Engine/NowPlayingPublisher.h"

#include "Platform/Base/UserFolders.h"

namespace ravo {

namespace {

constexpr int artworkPixelSize = 420;

} // namespace

NowPlayingPublisher::NowPlayingPublisher(RemoteCommands commands, ArtworkDiskCache& artworkCache)
    : m_artworkCache(artworkCache), m_center(std::move(commands), cachesDirectory() / "RavoMusic/NowPlaying") {}

void NowPlayingPublisher::show(const AudioTrack& track, double duration) {
    m_center.setItem(NowPlayingItem{
        .id = uuidText(track.id),
        .title = track.title,
        .artist = track.displayArtist(),
        .album = track.displayAlbum(),
        .url = track.url.url(),
        .duration = duration,
        .artwork = artworkFor(track.artworkCacheKey),
    });
}

void NowPlayingPublisher::show(PlaybackState state) {
    // Indexed by the enum's value, so the order must match PlaybackState.
    constexpr std::array states = {NowPlayingState::stopped, NowPlayingState::playing, NowPlayingState::paused};
    m_center.setState(states[static_cast<std::size_t>(state)]);
}

void NowPlayingPublisher::clear() {
    m_artworkLoad.cancel();
    m_center.setItem(std::nullopt);
}

QImage NowPlayingPublisher::artworkFor(const std::optional<QString>& key) {
    m_artworkLoad.cancel();
    if (std::exchange(m_artworkKey, key) != key || m_artwork.isNull())
        m_artwork = key ? m_artworkCache.cachedImage(*key, artworkPixelSize) : QImage();
    if (key && m_artwork.isNull() && !m_artworkCache.isKnownMissing(*key)) {
        m_artworkLoad = m_artworkCache.loadImage(*key, artworkPixelSize, [this](const QImage& image) {
            // A load is cancelled before its item is replaced or removed, so this is still the
            // item that the image was requested for.
            NowPlayingItem item = *m_center.item();
            item.artwork = m_artwork = image;
            m_center.setItem(std::move(item));
        });
    }
    return m_artwork;
}

} // namespace ravo
