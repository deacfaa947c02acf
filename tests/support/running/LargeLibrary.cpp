/*
 * Fills the library store with made-up records, so that a program started afterwards finds a large
 * library without a scan. Each field is worked out from the track's number or drawn from a
 * generator with a fixed seed, and the whole is saved once at the end. Covers, where asked for, go
 * to the shared artwork cache first, and the records carry the keys that it returned.
 */
#include "support/running/LargeLibrary.h"

#include "Platform/Base/Text.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"

#include <QBuffer>

#include <random>

namespace ravo {
namespace {

// A real JPEG, so that it can be decoded like any cover. The divisors keep each colour within a
// byte: the largest blue is (599 + 599) / 5 = 239.
QByteArray coverPicture() {
    QImage picture(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x / 3, y / 3, (x + y) / 5));
    }
    QBuffer buffer;
    picture.save(&buffer, "JPEG");
    return buffer.data();
}

/// What follows the end of the picture makes it another file, with a key of its own.
std::optional<QString> storeCover(int album) {
    // Drawn and encoded once, as only the appended number differs between albums.
    static const QByteArray picture = coverPicture();
    return ArtworkDiskCache::shared().store(picture + QByteArray::number(album));
}

} // namespace

void storeLargeLibrary(int trackCount, Covers covers) {
    // The fixed seed gives the same titles and durations on every run. Another call of `random` in
    // the loop would change those of the tracks after it.
    std::mt19937 random(1);
    MusicLibrarySnapshot library;
    // Kept outside the loop, so that the key stored at track 130 also serves tracks 131 to 139.
    std::optional<QString> cover;
    for (int number = 0; number < trackCount; ++number) {
        const QString artist = formatText("Artist number {}", number / 50);
        const QString album = formatText("The album numbered {}", number / 10);
        const QString title = formatText("Song {:x} in a minor key", random());
        const bool isFlac = number % 3 != 0;
        if (covers == Covers::OneForEachAlbum && number % 10 == 0)
            cover = storeCover(number / 10);
        // Track 137, for example, is number 8 on album 13 by artist 2, a FLAC file from 1977 at
        // 44,100 Hz. Durations run from 120 to just under 347 seconds.
        library.tracks.append(makeTrack({.id = makeUuid(),
            .url = MusicAppConfig::defaultMusicFolderPath() / artist / album / (title + (isFlac ? ".flac" : ".mp3")),
            .title = title,
            .artist = artist,
            .album = album,
            .albumArtist = artist,
            .genre = "Jazz",
            .year = 1960 + number % 60,
            .trackNumber = number % 10 + 1,
            .discNumber = 1,
            .duration = 120 + double(random() % 10'000'000) / 44'100,
            .sampleRate = number % 5 == 0 ? 96'000.0 : 44'100.0,
            .bitDepth = 16,
            .bitrateKbps = isFlac ? 900 : 320,
            .fileSizeBytes = 8'000'000 + number,
            .codec = isFlac ? AudioCodecKind::flac : AudioCodecKind::mp3,
            .dateAdded = dateFromUnixTime(1'700'000'000 + number),
            .playCount = number % 4,
            .isFavorite = number % 20 == 0,
            .hasEmbeddedArtwork = cover.has_value(),
            .artworkCacheKey = cover,
            .fileModifiedAt = dateFromUnixTime(1'600'000'000 + number)}));
    }
    MusicLibraryStore().saveLibrary(library);
}

} // namespace ravo
