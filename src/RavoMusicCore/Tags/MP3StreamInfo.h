#pragma once

#include "Platform/AudioFile/AudioFileProbe.h"
#include "RavoMusicCore/Tags/ByteSource.h"

namespace ravo {

/// The stream facts of an ordinary MP3 file, from its frame headers: far cheaper than setting up a
/// decoder, and without the encoder's delay and padding where it states them. Nothing when the
/// length cannot be known this way. Any thread. Throws FileError when the file cannot be read.
std::optional<AudioStreamFacts> readMP3StreamInfo(const ByteSource& file);

} // namespace ravo
