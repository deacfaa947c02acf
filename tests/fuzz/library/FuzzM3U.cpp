/*
 * Parses arbitrary text as a playlist, exports the paths it names and aborts unless parsing the
 * export gives an equal result. Folder and name are the same both times, so only the text can make
 * a difference.
 */
#include "RavoMusicCore/Services/PlaylistIOService.h"

// Whatever a playlist names survives being exported and imported again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ravo;
    using namespace PlaylistIOService;
    const QString text = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));
    const ImportedPlaylist imported = parseM3U(text, "/music", "name");
    TrackList tracks;
    // The path doubles as the title, so odd characters in it pass through both fields.
    for (const FilePath& path : imported.trackURLs)
        tracks.append(makeTrack({.url = path, .title = path.text()}));
    if (parseM3U(exportM3U8(tracks), "/music", "name") != imported)
        std::abort();
    return 0;
}
