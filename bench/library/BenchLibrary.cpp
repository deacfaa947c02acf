// Scanning, storing and searching a generated library, and retagging a very large file.

#include "Platform/Base/Allocator.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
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

// With these, 2005 tracks asked for become 200 whole albums by 40 artists, which is 2000 tracks.
// The odd five are dropped, and expectEveryTrack rounds in the same way.
constexpr int tracksPerAlbum = 10;
constexpr int albumsPerArtist = 5;

/// Two albums in three are FLAC, the rest MP3. Every track carries its album's cover.
void generateLibrary(const TemporaryFolder& folder, int trackCount) {
    // Each format is encoded only once. Every track then reuses the audio of its model behind tags
    // of its own, which spares an ffmpeg run per track.
    const QByteArray flac = readFile(encodeTone(folder / "model.flac", "-af volume=0"));
    const QByteArray mp3 = readFile(encodeTone(folder / "model.mp3", "-t 0.6 -b:a 32k"));
    // The work is split by album, and the album's number is part of each path, so no two workers
    // write the same file.
    parallelFor(trackCount / tracksPerAlbum, [&](std::size_t album) {
        const bool isFlac = album % 3 != 2;
        const QByteArray& model = isFlac ? flac : mp3;
        // Albums 0 to 4 get artist 0, 5 to 9 get 7919 and 10 to 14 get 5831. As 10007 is prime,
        // the numbers do not repeat within the first 10007 artists, yet do not come in sorted
        // order. The cover starts with the album's number, so no two albums share one.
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
            // The new head replaces all that the model has before audioStart, so none of the
            // model's own tags remain.
            folder.write(FilePath(name), plan.head + model.sliced(plan.audioStart));
        }
    });
}

// The least that a scan has to do: it visits each entry and asks for its status, but opens no
// file. The scans are given as multiples of this time.
void bareWalk(const FilePath& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.c_str()))
        fileStatus(entry.path().c_str());
}

void expectEveryTrack(const TrackList& tracks) {
    if (tracks.size() != benchTrackCount() / tracksPerAlbum * tracksPerAlbum)
        throw Error("Tracks are missing.");
}

/// What this process has read so far.
double megabytesRead() {
    // The first line of that file is "rchar: " and a byte count, so the second word is the count.
    // It covers everything passed through read calls, also what came from the page cache, so
    // 3500000 gives 3.5.
    return readFile("/proc/self/io").simplified().split(' ').at(1).toDouble() / 1e6;
}

TrackList measureScans(const TemporaryFolder& folder) {
    const FilePath music = folder / "music";
    ArtworkDiskCache cache(folder / "artwork");
    const MusicLibraryScanner scanner(cache);
    const double walk = typicalMillisecondsFor([&] { bareWalk(music); });
    printFigure("Bare walk that stats every file", walk, "ms");

    TrackList tracks;
    // Timed once, as only the first scan meets an empty artwork folder and no known tracks.
    printFigure("First scan", millisecondsFor([&] { tracks = scanner.scan({music}, {}); }) / walk, "x walk", 6);
    expectEveryTrack(tracks);

    QHash<FilePath, TrackPtr> known;
    for (const TrackPtr& track : std::as_const(tracks))
        known.insert(track->url, track);
    // The difference below covers all the timed rescans together, not one of them.
    const double readBefore = megabytesRead();
    printFigure(
        "Unchanged rescan", typicalMillisecondsFor([&] { scanner.scan({music}, known); }) / walk, "x walk", 1.2);
    printFigure("Unchanged rescan reads", megabytesRead() - readBefore, "MB", 0);
    return tracks;
}

void measureStore(const TemporaryFolder& folder, const TrackList& tracks) {
    MusicLibraryStore store(folder / "store");
    // Saving comes first, because the size, the plain copy and the loading below all need the file
    // it leaves.
    const double saving = typicalMillisecondsFor([&] { store.saveLibrary({.tracks = tracks}); });
    printFigure("Size of library.json", double(fileStatus(store.libraryFileURL())->size) / 1e6, "MB");
    printFigure("Saving it", saving, "ms", 200);
    const QByteArray text = readFile(store.libraryFileURL());
    // The same bytes without building them from the records, so the rest of the saving time is the
    // cost of producing the text.
    printFigure("Only writing its bytes", typicalMillisecondsFor([&] { replaceFile(folder / "copy", text); }), "ms");

    // All are kept, so that each load fills fresh memory, as the one at a start does.
    std::vector<MusicLibrarySnapshot> loaded;
    printFigure("Loading it", typicalMillisecondsFor([&] { loaded.push_back(store.loadLibrary()); }), "ms", 300);
    expectEveryTrack(loaded.back().tracks);
}

void measureDuplicateScans(const TrackList& tracks) {
    // Each scan is timed by a single run: a repeated measurement would blur the first, which has
    // nothing to build on, with those after it.
    const auto scan = [&] { MusicDuplicateFinder::scan(tracks, 3, true); };
    printFigure("First duplicate scan", millisecondsFor(scan), "ms");
    const double readBefore = megabytesRead();
    printFigure("Second duplicate scan", millisecondsFor(scan), "ms");
    printFigure("Second duplicate scan reads", megabytesRead() - readBefore, "MB", 0);
}

void measureRetagging(const TemporaryFolder& folder) {
    const FilePath path = encodeTone(folder / "large.flac");
    // Lengthens the short tone to 1073741824 bytes. The added part reads as zeros and, on file
    // systems with sparse files, takes up no space until it is written.
    if (::truncate(path.c_str(), 1 << 30) != 0)
        throw FileError("written", path);
    // The resident size now, set against the peak afterwards: 20 MB before and a peak of 45 MB
    // give 25 MB. A peak from earlier work would be counted too.
    const double before = memoryMegabytes("VmRSS");
    printFigure("Retagging a 1 GB file", millisecondsFor([&] { writeMetadata({.genre = "Jazz"}, path); }), "ms");
    printFigure("Its extra memory", memoryMegabytes("VmHWM") - before, "MB", 30);
    removeFile(path);
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    tuneAllocator();
    const QCoreApplication application(argc, argv);
    const TemporaryFolder folder;
    measureRetagging(folder); // First, while the peak of memory is still low.
    generateLibrary(folder, benchTrackCount());
    // These records are saved by the store and compared by the duplicate finder. Their paths lead
    // into the folder, which therefore has to live until the end.
    const TrackList tracks = measureScans(folder);
    measureStore(folder, tracks);
    measureDuplicateScans(tracks);
}
