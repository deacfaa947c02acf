#include "RavoMusicCore/Models/TrackKeys.h"

#include "Platform/Base/Interning.h"
#include "Platform/Base/Locale.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {
namespace {

/// The searches of Qt and of the C library first build a table, which takes longer than reading so short a text.
bool contains(QByteArrayView text, QByteArrayView part) {
    return std::string_view(text.data(), text.size()).find(part.data(), 0, part.size()) != std::string_view::npos;
}

} // namespace

TrackKeys::TrackKeys(const AudioTrack& track) {
    const QByteArray fileName =
        track.hasMissingMetadata() ? collationKey(track.url.fileName().text()) : QByteArrayLiteral("\0");
    m_own = QByteArrayList{collationKey(track.title), fileName, foldedCase(track.title).toUtf8()}.join();

    const QStringList others{track.artist, track.album, track.genre, displayLabel(track.codec)};
    m_shared = foldedCase(others.join(QChar(0))).toUtf8();
    intern(m_shared);
}

bool TrackKeys::matches(QByteArrayView foldedText) const {
    const std::string_view lastKey = fileName();
    const QByteArrayView foldedTitle(lastKey.data() + lastKey.size() + 1, m_own.constData() + m_own.size());
    return contains(m_shared, foldedText) || contains(foldedTitle, foldedText);
}

} // namespace ravo
