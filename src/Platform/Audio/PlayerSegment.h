#pragma once

#include "Platform/Audio/SampleRing.h"
#include "Platform/AudioFile/AudioDecoder.h"

#include <vector>

namespace ravo {

/// A file from some frame to its end, with its own read-ahead, as it waits or plays in the PlayerNode.
/// Three threads share it; each function says which may call it.
class PlayerSegment {
public:
    PlayerSegment(std::shared_ptr<AudioDecoder> decoder, std::int64_t startFrame);

    /// Any thread: whether the read-ahead has room for another chunk of the file.
    bool wantsInput() const;
    /// Decoder thread: adds one chunk. A file that cannot be decoded any further ends there.
    void decodeChunk(std::vector<float>& scratch);

    /// Real-time thread: fills the front of `samples`, which start at `outputFrame` of the stream, and returns how
    /// many it filled.
    std::size_t render(std::span<float> samples, std::int64_t outputFrame) noexcept;
    /// Real-time thread: the listener has now heard the stream up to `outputFrame`. True when that completes this.
    bool advanceHearing(std::int64_t outputFrame) noexcept;
    /// Real-time thread: nothing more will be rendered from here, so the next segment takes over.
    bool isExhausted() const noexcept { return m_isExhausted; }
    bool isFullyDecoded() const noexcept { return m_isFullyDecoded; }
    std::size_t bufferedFrames() const noexcept { return m_format.framesIn(m_ring.readable()); }

    /// Main thread: keeps the segment from ever sounding. False when it is too late for that.
    bool withdraw();
    /// Main thread: the frame of the file that is being heard.
    std::int64_t position() const { return m_startFrame + m_heardFrames; }
    /// Main thread: the last frame has been heard.
    bool isComplete() const { return m_isComplete; }

    /// The segment that follows without a gap.
    std::atomic<PlayerSegment*> next = nullptr;

private:
    enum class State { waiting, sounding, withdrawn };

    const std::shared_ptr<AudioDecoder> m_decoder;
    const AudioFormat m_format;
    const std::int64_t m_startFrame;
    const std::size_t m_chunkSamples;
    SampleRing m_ring;

    std::atomic<State> m_state = State::waiting;
    std::atomic<bool> m_isFullyDecoded = false;
    std::atomic<bool> m_isComplete = false;
    std::atomic<std::int64_t> m_heardFrames = 0;

    // Decoder thread only.
    bool m_isPositioned = false;

    // Real-time thread only.
    bool m_isExhausted = false;
    std::int64_t m_renderedFrames = 0;
    std::int64_t m_renderedUpToOutputFrame = 0;
};

} // namespace ravo
