/*
 * Prepares a music folder and a stored library whose damage can be measured, and does the
 * measuring. The songs are copied first, then storeCherishedLibrary() scans them and gives the
 * tracks distinct play counts. The snapshot it returns is what countLosses() later compares with
 * the library loaded from disk.
 */
#include "Evidence.h"

#include "Platform/Base/Files.h"
#include "RavoMusicCore/Services/MusicLibraryScanner.h"

#include <filesystem>

namespace ravo {

void expectAtMost(const QString& name, double measured, const char* unit, double limit) {
    printFigure(name, measured, unit, limit);
    EXPECT_LE(measured, limit) << name.toStdString();
}

std::vector<FilePath> copyIntoMusic(const FilePath& original, int count) {
    const FilePath music = MusicAppConfig::defaultMusicFolderPath();
    createDirectories(music);
    std::vector<FilePath> copies;
    for (int number = 0; number < count; ++number) {
        copies.push_back(music / formatText("Song {:04}.{}", number, original.extension()));
        // copy_file throws if the target exists. Numbers start at 0000 on each call, so a second
        // call with the same extension needs an emptied folder.
        std::filesystem::copy_file(original.c_str(), copies.back().c_str());
    }
    return copies;
}

FilePath writeLargeSong(const FilePath& path) {
    const bool isMP3 = path.extension() == u"mp3";
    // For MP3 the bit rate sets the size: 320,000 bits a second for 150 seconds is 6,000,000
    // bytes. FLAC is lossless and noise hardly compresses, so a much shorter sound is enough.
    return TestSound::noise(44'100 * (isMP3 ? 150 : 35)).write(path, {"-b:a", "320k", "-metadata", "title=Large"});
}

MusicLibrarySnapshot storeCherishedLibrary() {
    MusicLibrarySnapshot library{.playlists = {{.id = makeUuid(), .name = "Everything"}}};
    for (const TrackPtr& scanned : MusicLibraryScanner().scan({MusicAppConfig::defaultMusicFolderPath()}, {})) {
        AudioTrack track = *scanned;
        // Counts run 1, 2, 3 and so on, so records that were mixed up show as losses. Every third
        // track becomes a favourite.
        track.playCount = library.tracks.size() + 1;
        track.isFavorite = track.playCount % 3 == 0;
        // Paths go in at the same position as their tracks, which countLosses() relies on. The
        // path is taken before the track is moved from.
        library.playlists[0].trackPaths.append(track.url);
        library.tracks.append(makeTrack(std::move(track)));
    }
    MusicLibraryStore().saveLibrary(library);
    return library;
}

int countLosses(const MusicLibrarySnapshot& before, const MusicLibrarySnapshot& after) {
    const TrackCatalog catalog(after.tracks);
    // Without a playlist this is an empty list, and the tracks then count as having lost their
    // place.
    const QList<FilePath> playlist = after.playlists.value(0).trackPaths;
    int losses = 0;
    for (qsizetype place = 0; place < before.tracks.size(); ++place) {
        const AudioTrack& old = *before.tracks[place];
        // Looked up by ID, since a rename changes the path.
        const TrackPtr now = catalog.withID(old.id);
        // A rename keeps the old name as the end of the new one.
        const bool hasFile = now && fileExists(now->url) && now->url.bytes().endsWith(old.url.fileName().bytes());
        // A track adds one at most, however much it has lost. hasFile is tested first because now
        // may be null.
        losses += !hasFile || now->playCount != old.playCount || now->isFavorite != old.isFavorite
            || playlist.value(place) != now->url;
    }
    return losses;
}

std::vector<FilePath> leftoversIn(const FilePath& folder) {
    std::vector<FilePath> files = listDirectory(folder);
    std::erase_if(files, [](const FilePath& file) { return file.extension() != u"tmp"; });
    return files;
}

} // namespace ravo
