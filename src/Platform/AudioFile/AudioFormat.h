#pragma once

#include <cstddef>
#include <cstdint>

// The shape of decoded audio, as a value. Any thread.

namespace ravo {

/// The shape of decoded audio, which is always interleaved 32-bit floats.
struct AudioFormat {
    static constexpr int maxChannelCount = 64;

    int sampleRate = 44100;
    int channelCount = 2;
    /// One bit per speaker in the order of the WAVE format, which is also the order of the channels. 0 when unknown.
    std::uint64_t speakerMask = 0;

    std::size_t samplesIn(std::size_t frames) const { return frames * static_cast<std::size_t>(channelCount); }
    std::size_t framesIn(std::size_t samples) const { return samples / static_cast<std::size_t>(channelCount); }

    bool operator==(const AudioFormat&) const = default;
};

} // namespace ravo
