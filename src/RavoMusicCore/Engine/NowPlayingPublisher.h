#pragma once

#include "Platform/Base/Task.h"
#include "Platform/Desktop/Mpris/NowPlayingCenter.h"
#include "RavoMusicCore/Engine/PlaybackState.h"
#include "RavoMusicCore/Models/AudioTrack.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"

namespace ravo {

/// Tells the desktop about the engine's track, and adds its artwork when that has loaded. Main thread only.
class NowPlayingPublisher {
public:
    NowPlayingPublisher(RemoteCommands commands, ArtworkDiskCache& artworkCache);

    const NowPlayingCenter& center() const { return m_center; }

    void show(const AudioTrack& track, double duration);
    void show(PlaybackState state);
    void announceSeek(double seconds) { m_center.announceSeek(seconds); }
    void showVolume(double volume) { m_center.setVolume(volume); }
    /// Shows no track, and no artwork that is still loading will bring it back.
    void clear();

private:
    QImage artworkFor(const std::optional<QString>& key);

    ArtworkDiskCache& m_artworkCache;
    NowPlayingCenter m_center;
    std::optional<QString> m_artworkKey;
    QImage m_artwork;
    Task m_artworkLoad;
};

} // namespace ravo
