#pragma once

#include "RavoMusicCore/Tags/AudioTagMetadata.h"
#include "RavoMusicCore/Tags/ByteSource.h"
#include "RavoMusicCore/Tags/Retagging.h"

// The ID3v2 tag at the start of an MP3 file: version 2.2, 2.3 or 2.4. Any thread.

namespace ravo::AudioTagEditorEngine {

/// Empty for a file without such a tag; a damaged tag gives what precedes the damage.
/// Throws FileError when the file cannot be read.
AudioTagMetadata readID3v2Metadata(const ByteSource& file);

/// An ID3v2.3 tag that differs from the file's own only where `metadata` differs from what is read.
/// Throws AudioTagError when the file's tag cannot be carried over whole, or the file is of another format.
Retagging planID3v23(const AudioTagMetadata& metadata, const ByteSource& file);

} // namespace ravo::AudioTagEditorEngine
