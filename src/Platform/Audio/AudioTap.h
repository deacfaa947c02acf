#pragma once

#include "Platform/Audio/SampleRing.h"
#include "Platform/Audio/Wakeup.h"
#include "Platform/AudioFile/AudioFormat.h"

#include <mutex>
#include <thread>

namespace ravo {

/// Copies the first two channels of the output and hands them, in blocks of one size, to a worker thread.
class AudioTap {
public:
    static constexpr std::size_t blockFrames = 2048;

    /// One channel twice when the output is mono.
    struct Block {
        std::span<const float> left;
        std::span<const float> right;
        double sampleRate = 0;
    };
    using Handler = std::function<void(const Block&)>;

    AudioTap();
    ~AudioTap();

    /// Main thread. `handler` runs on the worker.
    void install(Handler handler);
    /// Main thread. The handler is neither running nor called again once this returns.
    void remove();

    /// Real-time thread. Samples that the worker has no room for are left out.
    void write(std::span<const float> samples, const AudioFormat& format) noexcept;

private:
    void work(const std::stop_token& stop);
    bool deliverBlock();

    SampleRing m_ring;
    std::atomic<bool> m_isInstalled = false;
    std::atomic<int> m_sampleRate = 0;

    /// Guards the handler and the reading side of the ring.
    std::mutex m_mutex;
    Handler m_handler;

    Wakeup m_blockReady;
    std::jthread m_worker;
};

} // namespace ravo
