#pragma once

// Tags guessed from a file name, and file names made from tags. Any thread.

#include "Platform/Base/EnumNames.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

enum class FilenameTemplate { trackArtistTitle, trackTitle, artistTitle };

struct FilenameTemplateRow {
    FilenameTemplate value;
    const char* rawValue;
    const char* displayExample;
    bool hasNumber;
    bool hasArtist;
};

std::span<const FilenameTemplateRow> enumTable(FilenameTemplate);

inline QString displayExample(FilenameTemplate pattern) {
    return rowOf(pattern).displayExample;
}

struct FilenameTagSuggestion {
    std::optional<qint64> discNumber;
    std::optional<qint64> trackNumber;
    std::optional<QString> artist;
    QString title;

    bool operator==(const FilenameTagSuggestion&) const = default;
};

namespace AudioTagEditorEngine {

/// Takes a name with its extension, or a whole path.
FilenameTagSuggestion parseFilenameToTags(const QString& fileName);

/// A text that is safe as part of a file name, and never empty.
QString sanitizeFilenameComponent(const QString& text);

/// With the extension that the track's file has.
QString formatFilename(const AudioTrack& track, FilenameTemplate pattern);

/// Renames the file within its folder, never over another, and returns its new path. Throws AudioTagError when the
/// name is taken, and FileError.
FilePath renameTrackFile(const AudioTrack& track, FilenameTemplate pattern);

} // namespace AudioTagEditorEngine

} // namespace ravo
