#pragma once

#include "Platform/Audio/Wakeup.h"
#include "Platform/AudioFile/AudioFormat.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace ravo {

class AudioDecoder;
class PlayerSegment;

/// A queue of file segments that join sample-exactly, read ahead by a thread of its own.
/// Main thread only, except where a function says otherwise.
class PlayerNode {
public:
    PlayerNode();
    ~PlayerNode();

    /// Queues `decoder` from `startFrame` to its end. From now on only the node may read or seek it.
    void schedule(std::shared_ptr<AudioDecoder> decoder, std::int64_t startFrame = 0);
    /// Takes back the segment queued last, read-ahead included. False when it has already begun to sound.
    bool withdrawLast();

    void play();
    /// Renders silence until play(), which goes on with the very next frame.
    void pause();
    /// Pauses and empties the queue. The dropped segments never complete.
    void stop();

    /// The frame of the first segment's file that is being heard, or nothing when the queue is empty.
    std::optional<std::int64_t> position() const;

    /// The first segment's last frame has been heard, and it has left the queue. Held back while paused.
    std::function<void()> onSegmentCompleted;

    /// Real-time thread: see AudioSource. `format` is that of the stream and of every queued segment.
    void render(std::span<float> samples, const AudioFormat& format, std::int64_t latencyFrames) noexcept;
    bool hasBuffered(std::size_t frames) noexcept;

private:
    using Segments = std::deque<std::shared_ptr<PlayerSegment>>;

    std::size_t renderSegments(std::span<float> samples, const AudioFormat& format) noexcept;
    void publish(Segments segments);
    void reportCompletedSegments();
    void decodeAhead(const std::stop_token& stop);
    std::shared_ptr<PlayerSegment> segmentWantingInput();

    /// Written by the main thread under the mutex, under which the decoder thread reads it.
    Segments m_segments;
    std::mutex m_segmentsMutex;

    /// The same queue as the real-time thread sees it: a list without ownership.
    std::atomic<PlayerSegment*> m_first = nullptr;
    /// Odd while the real-time thread walks that list.
    std::atomic<std::uint64_t> m_walkCount = 0;
    std::atomic<bool> m_isPlaying = false;
    /// Real-time thread only: frames put out so far, silence included.
    std::int64_t m_outputFrame = 0;

    Wakeup m_completion;
    Wakeup m_inputWanted;
    std::jthread m_decoderThread;
};

} // namespace ravo
