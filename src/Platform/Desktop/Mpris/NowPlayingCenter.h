#pragma once

#include "Platform/Base/FilePath.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

namespace ravo {

class MprisPlayerAdaptor;

enum class NowPlayingState { stopped, playing, paused };

struct NowPlayingItem {
    /// Tells this track from the others; any text.
    QString id;
    QString title;
    QString artist;
    QString album;
    /// The file as a URL, escaped byte by byte where it is not plain ASCII, so that no byte of its name is lost.
    QByteArray url;
    double duration = 0;
    /// Null when there is none.
    QImage artwork;
};

/// What the desktop may ask of the player. All must be set.
struct RemoteCommands {
    std::function<void()> play;
    std::function<void()> pause;
    std::function<void()> togglePlayPause;
    std::function<void()> stop;
    std::function<void()> next;
    std::function<void()> previous;
    std::function<void(double seconds)> seek;
    std::function<double()> position;
    /// From 0 to 1.
    std::function<void(double volume)> setVolume;
};

/// Shows the desktop what is playing and takes its media keys and controls, over MPRIS. Without a session bus it
/// only remembers what it is told. Main thread only.
class NowPlayingCenter {
public:
    /// Clients read artwork from a file, which is kept in `artworkFolder` while it is shown.
    NowPlayingCenter(RemoteCommands commands, FilePath artworkFolder);
    ~NowPlayingCenter();

    const std::optional<NowPlayingItem>& item() const { return m_item; }
    NowPlayingState state() const { return m_state; }
    double volume() const { return m_volume; }

    void setItem(std::optional<NowPlayingItem> item);
    void setState(NowPlayingState state);
    void setVolume(double volume);
    /// Clients work the position out by themselves, so they must be told when it jumps.
    void announceSeek(double seconds);

private:
    void showArtwork(const QImage& artwork);

    FilePath m_artworkFolder;
    qint64 m_artworkIdentity = 0;
    std::optional<FilePath> m_artworkFile;

    std::optional<NowPlayingItem> m_item;
    NowPlayingState m_state = NowPlayingState::stopped;
    double m_volume = 1;

    /// What is exported on the bus; it owns the adaptors.
    QObject m_object;
    MprisPlayerAdaptor* m_player;
    bool m_isRegistered = false;
};

} // namespace ravo
