/*
 * Translates between the player's terms, which are seconds, an enum and plain text, and those of
 * MPRIS. Each show() stores its value, compares it with the one before and broadcasts a
 * PropertiesChanged signal only on a difference. Calls from clients go the other way, into the
 * remote commands. Seek and SetPosition judge a request by the track, duration and metadata that
 * the last shown item left behind.
 */
#include "Platform/Desktop/Mpris/MprisAdaptors.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <algorithm>
#include <cmath>

namespace ravo {

namespace {

constexpr double microsecondsPerSecond = 1e6;

// 2.5 becomes 2500000. Negative numbers and NaN fail the comparison and give 0; the cap of 1e12
// seconds gives 1e18, which still fits 64 bits where infinity would not.
qlonglong toMicroseconds(double seconds) {
    return seconds > 0 ? std::llround(std::min(seconds, 1e12) * microsecondsPerSecond) : 0;
}

double toSeconds(qlonglong microseconds) {
    return static_cast<double>(microseconds) / microsecondsPerSecond;
}

// A path element may hold only ASCII letters, digits and underscores, so the id goes in as hex:
// "a/b" ends in _612f62. The underscore keeps the element from being empty when the id is.
QDBusObjectPath trackPath(const QString& id) {
    return QDBusObjectPath("/com/quenlo/ravomusic/track/_" + QString::fromLatin1(id.toUtf8().toHex()));
}

/// The bus drops a client that sends it a NUL or broken Unicode, and tags may hold either.
QString busText(const QString& text) {
    return QString::fromUtf8(text.toUtf8()).replace(QChar(0), u' ');
}

void announceChange(const QString& property, const QVariant& value) {
    QDBusMessage message =
        QDBusMessage::createSignal(mprisObjectPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    // The new value travels in the signal, so the closing list of properties to be fetched again
    // stays empty.
    message << QString("org.mpris.MediaPlayer2.Player") << QVariantMap{{property, value}} << QStringList();
    QDBusConnection::sessionBus().send(message);
}

} // namespace

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* object, RemoteCommands commands)
    : QDBusAbstractAdaptor(object), m_commands(std::move(commands)) {}

void MprisPlayerAdaptor::show(NowPlayingState state) {
    const QString status = state == NowPlayingState::playing ? "Playing"
        : state == NowPlayingState::paused                   ? "Paused"
                                                             : "Stopped";
    if (std::exchange(m_playbackStatus, status) != status)
        announceChange("PlaybackStatus", status);
}

void MprisPlayerAdaptor::show(const std::optional<NowPlayingItem>& item, const QString& artworkUrl) {
    // With no item the path, the duration and the metadata are all reset; empty metadata is what
    // Seek and SetPosition take as "no track".
    m_track = item ? trackPath(item->id) : QDBusObjectPath();
    m_duration = item ? item->duration : 0;

    QVariantMap metadata;
    if (item) {
        metadata = {
            {"mpris:trackid", QVariant::fromValue(m_track)},
            {"mpris:length", toMicroseconds(item->duration)},
            {"xesam:title", busText(item->title)},
            {"xesam:artist", QStringList{busText(item->artist)}},
            {"xesam:album", busText(item->album)},
            {"xesam:url", QString::fromLatin1(item->url)},
        };
        if (!artworkUrl.isEmpty())
            metadata.insert("mpris:artUrl", artworkUrl);
    }
    if (std::exchange(m_metadata, metadata) != metadata)
        announceChange("Metadata", metadata);
}

void MprisPlayerAdaptor::show(double volume) {
    if (std::exchange(m_volume, volume) != volume)
        announceChange("Volume", volume);
}

// NaN is dropped first because std::clamp would pass it on. The stored volume stays as it is here
// and follows when show() is called with the new one.
void MprisPlayerAdaptor::setVolume(double volume) {
    if (!std::isnan(volume))
        m_commands.setVolume(std::clamp(volume, 0.0, 1.0));
}

void MprisPlayerAdaptor::announceSeek(double seconds) {
    Q_EMIT Seeked(toMicroseconds(seconds));
}

qlonglong MprisPlayerAdaptor::position() const {
    return toMicroseconds(m_commands.position());
}

void MprisPlayerAdaptor::Seek(qlonglong offset) {
    if (m_metadata.isEmpty())
        return;
    // The offset is relative. At 200 s of a 210 s track, 15000000 gives 215, past the end, so the
    // next track starts; a target of exactly 210 still seeks, and one before the start becomes 0.
    const double target = m_commands.position() + toSeconds(offset);
    if (target > m_duration)
        m_commands.next();
    else
        m_commands.seek(std::max(target, 0.0));
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& track, qlonglong position) {
    // A request for a track that has ended in the meantime must not move its successor, and one past the end is
    // ignored, as the protocol says: it is not a way to the next track.
    const double seconds = toSeconds(position);
    if (!m_metadata.isEmpty() && track == m_track && seconds >= 0 && seconds <= m_duration)
        m_commands.seek(seconds);
}

} // namespace ravo
