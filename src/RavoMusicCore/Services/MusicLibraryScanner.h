#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"

namespace ravo {

struct FoundFile;

/// Turns folders and files into track records. Nothing here fails. Calls block; any thread.
class MusicLibraryScanner {
public:
    /// How many files have been dealt with, and the name of the latest.
    using ProgressHandler = std::function<void(int count, const QString& fileName)>;

    MusicLibraryScanner() : MusicLibraryScanner(ArtworkDiskCache::shared()) {}
    explicit MusicLibraryScanner(ArtworkDiskCache& artworkCache) : m_artworkCache(&artworkCache) {}

    /// The tracks beneath the folders, by artist, album, number and title. A known record comes back as the very same
    /// pointer if its file is unchanged, lies where the scan could not look, or was not reached before a stop request.
    /// `onProgress` is called on this thread, for the first and the last file and a few times a second in between.
    TrackList scan(const std::vector<FilePath>& folders, const QHash<FilePath, TrackPtr>& existingByPath,
        const ProgressHandler& onProgress = {}, const std::stop_token& stop = {}) const;

    /// Null unless there is a regular file. A changed file keeps the identity and the user's data of `preserving`.
    TrackPtr inspectTrack(const FilePath& path, const TrackPtr& preserving = {}) const;

private:
    TrackPtr recordOf(const FoundFile& file, const TrackPtr& known) const;

    ArtworkDiskCache* m_artworkCache;
};

} // namespace ravo
