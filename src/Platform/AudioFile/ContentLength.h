#pragma once

#include "Platform/AudioFile/AudioContainer.h"

#include <cstdint>

// How long a file's sound really is, which its container may misstate. Any thread.

namespace ravo {

/// Longer than any recording, and small enough to calculate with.
constexpr std::int64_t maxContentFrames = std::int64_t{1} << 48;

/// How long a file's sound is, without the encoder's delay and padding.
struct ContentLength {
    std::int64_t frames = 0;
    /// The decoder delivers this many frames before the sound. Mostly FFmpeg has left them out already.
    std::int64_t delayFrames = 0;
    /// The decoder delivers more than `frames`, and the rest has to be cut off.
    bool isFollowedByPadding = false;
};

/// Where what `container` states cannot be trusted, this reads `path` a second time; the container is left where it
/// is. Throws AudioFileError.
ContentLength measureContentLength(const FilePath& path, const AudioContainer& container, const AVStream& stream);

/// The file states no length. FFmpeg may have guessed one from the first frames, which can be far off.
bool isLengthUnstated(const AudioContainer& container, const AVStream& stream);
/// Reads to the end and adds up the packets without decoding them, less what they tell the decoder to leave out.
std::int64_t countFrames(AudioContainer& container, const AVStream& stream);

/// MP3 and raw AAC: frame after frame, with no container around them.
bool isBareFrameRun(const AudioContainer& container);

bool isLossy(const AVStream& stream);

} // namespace ravo
