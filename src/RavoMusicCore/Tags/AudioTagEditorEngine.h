#pragma once

// Reads the tags of any audio file, and writes those of MP3 and FLAC files. Any thread, but one writer to a file.

#include "RavoMusicCore/Tags/AudioTagError.h"
#include "RavoMusicCore/Tags/AudioTagMetadata.h"
#include "RavoMusicCore/Tags/ByteSource.h"
#include "RavoMusicCore/Tags/FilenameTags.h"

#include <functional>

namespace ravo::AudioTagEditorEngine {

/// Never fails: what cannot be read is absent.
AudioTagMetadata readMetadata(const FilePath& path);
/// The same for a file that is open already.
AudioTagMetadata readMetadata(const FilePath& path, const ByteSource& file);

/// The reader for formats that have none of their own. It knows no album artist and no disc number.
AudioTagMetadata readAVAssetMetadata(const FilePath& path);

bool supportsDirectBinaryWrite(const FilePath& path);

/// Changes the fields that differ from what readMetadata gives; every other tag and the audio stay as they are, and
/// so do the pictures when the artwork is absent. Throws AudioTagError, and then the file is unchanged.
void writeMetadata(const AudioTagMetadata& metadata, const FilePath& path);

using TagEdit = std::function<void(AudioTagMetadata&)>;

/// Reads, edits and writes in one step. Here a read that fails is an error, where readMetadata would give empty tags
/// and writing those would clear the file's own.
void editMetadata(const FilePath& path, const TagEdit& edit);

} // namespace ravo::AudioTagEditorEngine
