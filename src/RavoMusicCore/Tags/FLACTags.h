#pragma once

#include "RavoMusicCore/Tags/AudioTagMetadata.h"
#include "RavoMusicCore/Tags/ByteSource.h"
#include "RavoMusicCore/Tags/Retagging.h"

// The metadata blocks at the start of a FLAC file. Any thread. Each function throws FileError when
// the file cannot be read.

namespace ravo {

struct FLACStreamInfo {
    double duration() const { return sampleRate > 0 ? static_cast<double>(totalSamples) / sampleRate : 0; }

    bool operator==(const FLACStreamInfo&) const = default;

    double sampleRate = 0;
    int channels = 0;
    int bitDepth = 0;
    quint64 totalSamples = 0; ///< Per channel; 0 when the encoder did not know.
};

namespace AudioTagEditorEngine {

/// Nothing unless the file begins with the FLAC marker and a STREAMINFO block.
std::optional<FLACStreamInfo> readFLACStreamInfo(const ByteSource& file);

/// A file that ends early gives what precedes its end. Throws AudioTagError without the marker.
AudioTagMetadata readFLACMetadata(const ByteSource& file);

/// Blocks that differ from the file's own only where `metadata` differs from what is read, less the
/// padding. Throws AudioTagError when they cannot be carried over whole.
Retagging planFLACMetadata(const AudioTagMetadata& metadata, const ByteSource& file);

} // namespace AudioTagEditorEngine

} // namespace ravo
