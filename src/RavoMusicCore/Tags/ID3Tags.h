#pragma once

#include "RavoMusicCore/Tags/AudioTagMetadata.h"
#include "RavoMusicCore/Tags/ByteSource.h"
#include "RavoMusicCore/Tags/Retagging.h"

// The tags of an MP3 file: the ID3v2 tag at its start, of version 2.2, 2.3 or 2.4, and the ID3v1 block at its end. Any
// thread.

namespace ravo::AudioTagEditorEngine {

/// The fields of the ID3v2 tag, and those that it lacks from the ID3v1 block; empty for a file with neither. A damaged
/// ID3v2 tag gives what precedes the damage. Throws FileError when the file cannot be read.
AudioTagMetadata readMP3Metadata(const ByteSource& file);

/// An ID3v2.3 tag that differs from the file's own only where `metadata` differs from what is read. It takes in what
/// only the ID3v1 block held, which stays as it is. Throws AudioTagError when the file's tag cannot be carried over
/// whole, when `metadata` clears a field that the ID3v1 block holds, or when the file is of another format.
Retagging planID3v23(const AudioTagMetadata& metadata, const ByteSource& file);

} // namespace ravo::AudioTagEditorEngine
