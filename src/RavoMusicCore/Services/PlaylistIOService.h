#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"

/// Reads and writes M3U playlists. It neither looks at the library nor checks that files exist. Any thread.
namespace ravo::PlaylistIOService {

struct ImportedPlaylist {
    QString name;
    /// In the file's order, repeats included.
    std::vector<FilePath> trackURLs;

    friend bool operator==(const ImportedPlaylist&, const ImportedPlaylist&) = default;
};

ImportedPlaylist parseM3U(QString content, const FilePath& baseDirectory, const QString& playlistName);
/// Throws FileError, also for a file that is not UTF-8.
ImportedPlaylist importM3U(const FilePath& file);

/// Paths inside `relativeTo` are written relative to it. One that a line cannot hold is written as a file URL.
QString exportM3U8(const TrackList& tracks, const std::optional<FilePath>& relativeTo = std::nullopt);
/// Throws FileError.
void writeM3U8(const TrackList& tracks, const FilePath& file);

} // namespace ravo::PlaylistIOService
