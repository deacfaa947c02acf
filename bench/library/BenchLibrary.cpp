// Scanning, storing and searching a generated library, and retagging a very large file.
// Usage: BenchLibrary [number of tracks]

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Services/MusicDuplicateFinder.h"
#include "RavoMusicCore/Services/MusicLibraryScanner.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"
#include "RavoMusicCore/Tags/FLACTags.h"
#include "RavoMusicCore/Tags/ID3Tags.h"
#include "support/Figures.h"
#include "support/tags/TaggedFiles.h"

#include <QCoreApplication>

#include <unistd.h>

#include <filesystem>

namespace ravo {
namespace {

using namespace AudioTagEditorEngine;

constexpr int tracksPerAlbum = 10;
constexpr int albumsPerArtist = 5;

/// Two albums in three are FLAC, the rest MP3. Every track carries its album's cover.
void generateLibrary(const TemporaryFolder& folder, int trackCount) {
    const QByteArray flac = readFile(encodeTone(folder / "model.flac", "-af volume=0"));
    const QByteArray mp3 = readFile(encodeTone(folder / "model.mp3", "-t 0.6 -b:a 32k"));
    parallelFor(trackCount / tracksPerAlbum, [&](std::size_t album) {
        const bool isFlac = album % 3 != 2;
        const QByteArray& model = isFlac ? flac : mp3;
        AudioTagMetadata tags{.artist = formatText("Sanatçı {}", album / albumsPerArtist * 7919 % 10'007),
            .album = formatText("Album {}", album),
            .genre = "Jazz",
            .year = 1960 + album % 60,
            .artworkData = QByteArray::number(qulonglong(album)).leftJustified(8000, 'x')};
        for (int number = 1; number <= tracksPerAlbum; ++number) {
            tags.title = formatText("Song {} of album {}", number, album);
            tags.trackNumber = number;
            const Retagging plan = (isFlac ? planFLACMetadata : planID3v23)(tags, ByteSource(model));
            const QString name = formatText(
                "music/{}/{}/{:02} - {}.{}", *tags.artist, *tags.album, number, *tags.title, isFlac ? "flac" : "mp3");
            folder.write(FilePath(name), plan.head + model.sliced(plan.audioStart));
        }
    });
}

void bareWalk(const FilePath& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.c_str()))
        fileStatus(entry.path().c_str());
}

/// What this process has read so far.
double megabytesRead() {
    return readFile("/proc/self/io").simplified().split(' ').at(1).toDouble() / 1e6;
}

TrackList measureScans(const TemporaryFolder& folder) {
    const FilePath music = folder / "music";
    ArtworkDiskCache cache(folder / "artwork");
    const MusicLibraryScanner scanner(cache);
    bareWalk(music);
    const double walk = millisecondsFor([&] { bareWalk(music); });
    printFigure("bare walk", walk, "ms");

    TrackList tracks;
    printFigure("first scan", millisecondsFor([&] { tracks = scanner.scan({music}, {}); }), "ms", 6 * walk);
    printFigure("tracks found", double(tracks.size()), "");

    QHash<FilePath, TrackPtr> known;
    for (const TrackPtr& track : std::as_const(tracks))
        known.insert(track->url, track);
    const double readBefore = megabytesRead();
    printFigure("unchanged rescan", millisecondsFor([&] { scanner.scan({music}, known); }), "ms", 1.2 * walk);
    printFigure("unchanged rescan reads", megabytesRead() - readBefore, "MB", 0.1);
    return tracks;
}

void measureStore(const TemporaryFolder& folder, const TrackList& tracks) {
    MusicLibraryStore store(folder / "store");
    printFigure("save library.json", millisecondsFor([&] { store.saveLibrary({.tracks = tracks}); }), "ms", 200);
    MusicLibrarySnapshot loaded;
    printFigure("load library.json", millisecondsFor([&] { loaded = store.loadLibrary(); }), "ms", 300);
    printFigure("tracks loaded", double(loaded.tracks.size()), "");
}

void measureDuplicateScans(const TrackList& tracks) {
    const auto scan = [&] { MusicDuplicateFinder::scan(tracks, 3, true); };
    printFigure("first duplicate scan", millisecondsFor(scan), "ms");
    const double readBefore = megabytesRead();
    printFigure("second duplicate scan", millisecondsFor(scan), "ms");
    printFigure("second duplicate scan reads", megabytesRead() - readBefore, "MB", 0.1);
}

void measureRetagging(const TemporaryFolder& folder) {
    const FilePath path = encodeTone(folder / "large.flac");
    if (::truncate(path.c_str(), 1 << 30) != 0)
        throw FileError("written", path);
    const double before = memoryMegabytes("VmRSS");
    printFigure("retag a 1 GB file", millisecondsFor([&] { writeMetadata({.genre = "Jazz"}, path); }), "ms");
    printFigure("retag a 1 GB file, extra memory", memoryMegabytes("VmHWM") - before, "MB", 30);
    removeFile(path);
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    const QCoreApplication application(argc, argv);
    const TemporaryFolder folder;
    measureRetagging(folder); // First, while the peak of memory is still low.
    generateLibrary(folder, int(parseInt(QCoreApplication::arguments().value(1)).value_or(100'000)));
    const TrackList tracks = measureScans(folder);
    measureStore(folder, tracks);
    measureDuplicateScans(tracks);
}
