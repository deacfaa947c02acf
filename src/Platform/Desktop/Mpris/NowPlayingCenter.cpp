/*
 * Remembers the item, state and volume, and passes them to the MPRIS adaptor if registration on
 * the session bus succeeded. Artwork takes a detour through a file: it is encoded, stored under
 * the hash of its bytes and announced as a URL, and the file it replaces is deleted.
 */
#include "Platform/Desktop/Mpris/NowPlayingCenter.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Desktop/Mpris/MprisAdaptors.h"

#include <QBuffer>
#include <QDBusConnection>

namespace ravo {

namespace {

constexpr char serviceName[] = "org.mpris.MediaPlayer2.RavoMusic";

/// Clients cache pictures by URL, so the file is named for its content. None if it cannot be written.
std::optional<FilePath> writeArtwork(const QImage& artwork, const FilePath& folder) {
    QBuffer encoded;
    if (!artwork.save(&encoded, "JPEG", 92))
        return std::nullopt;
    try {
        const FilePath file = folder / FilePath(Sha256::of(encoded.data()).toHex() + ".jpg");
        createDirectories(folder);
        replaceFile(file, encoded.data(), {.sync = false});
        return file;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace

NowPlayingCenter::NowPlayingCenter(RemoteCommands commands, FilePath artworkFolder)
    : m_artworkFolder(std::move(artworkFolder)), m_player(new MprisPlayerAdaptor(&m_object, std::move(commands))) {
    // Owned by the exported object, as the player adaptor is.
    new MprisRootAdaptor(&m_object);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object comes before the name, so a client that sees the name appear finds the object
    // already there.
    m_isRegistered = bus.registerObject(mprisObjectPath, &m_object) && bus.registerService(serviceName);
}

NowPlayingCenter::~NowPlayingCenter() {
    // A null image removes the last artwork file.
    showArtwork({});
    if (m_isRegistered)
        QDBusConnection::sessionBus().unregisterService(serviceName);
}

void NowPlayingCenter::setItem(std::optional<NowPlayingItem> item) {
    m_item = std::move(item);
    if (!m_isRegistered)
        return;
    // Must come before show(), which needs the URL of the file written here.
    showArtwork(m_item ? m_item->artwork : QImage());
    m_player->show(m_item, m_artworkFile ? QString::fromLatin1(m_artworkFile->url()) : QString());
}

void NowPlayingCenter::setState(NowPlayingState state) {
    m_state = state;
    if (m_isRegistered)
        m_player->show(state);
}

void NowPlayingCenter::setVolume(double volume) {
    m_volume = volume;
    if (m_isRegistered)
        m_player->show(volume);
}

void NowPlayingCenter::announceSeek(double seconds) {
    m_player->announceSeek(seconds);
}

void NowPlayingCenter::showArtwork(const QImage& artwork) {
    // Copies of one QImage share a cache key, so an unchanged picture is not encoded again. A null
    // image has key 0, the starting value.
    if (std::exchange(m_artworkIdentity, artwork.cacheKey()) == artwork.cacheKey())
        return;
    const auto previous =
        std::exchange(m_artworkFile, artwork.isNull() ? std::nullopt : writeArtwork(artwork, m_artworkFolder));
    // Different images can encode to the same bytes and thus the same name; that file is in use
    // and must stay.
    if (previous && previous != m_artworkFile)
        removeFile(*previous);
}

} // namespace ravo
