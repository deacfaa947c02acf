#pragma once

#include "RavoMusicCore/Tags/AudioTagMetadata.h"
#include "RavoMusicCore/Tags/ByteSource.h"

// The ID3v1 block of 128 bytes at the end of an MP3 file, as the first taggers wrote it. Any thread.

namespace ravo::id3 {

/// The fields of an ID3v1 or ID3v1.1 block that begins at or after `notBefore`; empty without one. Throws FileError.
AudioTagMetadata readVersion1(const ByteSource& file, qint64 notBefore);

/// The name of a genre by its number in ID3v1; none for a number that names none, such as 255.
std::optional<QString> version1Genre(quint8 number);

} // namespace ravo::id3
