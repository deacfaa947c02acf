/*
 * Carries the output from the real-time thread to a worker through a ring of left and right pairs.
 * write() takes no mutex and signals once a whole block is waiting. The worker reads a block and
 * runs the handler with the mutex held, which is why remove() returns only after a running handler
 * has finished.
 */
#include "Platform/Audio/AudioTap.h"

#include <array>

namespace ravo {

namespace {

constexpr std::size_t blockSamples = AudioTap::blockFrames * 2;
// Eight blocks of 2048 frames are 16,384 frames, about a third of a second at 48 kHz.
constexpr std::size_t bufferedBlocks = 8;
constexpr std::size_t framesPerCopy = 256;

} // namespace

AudioTap::AudioTap()
    : m_ring(blockSamples * bufferedBlocks), m_worker([this](const std::stop_token& stop) { work(stop); }) {}

AudioTap::~AudioTap() {
    // The stop request comes first, so that the worker finds it when the signal wakes it.
    m_worker.request_stop();
    m_blockReady.signal();
}

void AudioTap::install(Handler handler) {
    const std::scoped_lock lock(m_mutex);
    m_handler = std::move(handler);
    // Drops what an earlier installation left behind. Replacing a handler that is still installed
    // keeps the queued samples.
    if (!m_isInstalled)
        m_ring.discard();
    m_isInstalled = true;
}

void AudioTap::remove() {
    const std::scoped_lock lock(m_mutex);
    m_isInstalled = false;
    m_handler = nullptr;
}

void AudioTap::write(std::span<const float> samples, const AudioFormat& format) noexcept {
    if (!m_isInstalled)
        return;
    m_sampleRate = format.sampleRate;

    const std::size_t rightChannel = format.channelCount > 1 ? 1 : 0;
    std::array<float, framesPerCopy * 2> pairs;
    while (!samples.empty()) {
        const std::size_t frames = std::min(format.framesIn(samples.size()), framesPerCopy);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            pairs[frame * 2] = samples[format.samplesIn(frame)];
            pairs[frame * 2 + 1] = samples[format.samplesIn(frame) + rightChannel];
        }
        m_ring.write(std::span(pairs).first(frames * 2));
        samples = samples.subspan(format.samplesIn(frames));
    }
    if (m_ring.readable() >= blockSamples)
        m_blockReady.signal();
}

void AudioTap::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Waits only when no whole block is left, so one signal can cover several blocks.
        if (!deliverBlock())
            m_blockReady.wait();
    }
}

bool AudioTap::deliverBlock() {
    const std::scoped_lock lock(m_mutex);
    if (!m_handler || m_ring.readable() < blockSamples)
        return false;

    std::array<float, blockSamples> pairs;
    std::array<float, blockFrames> left;
    std::array<float, blockFrames> right;
    m_ring.read(pairs);
    for (std::size_t frame = 0; frame < blockFrames; ++frame) {
        left[frame] = pairs[frame * 2];
        right[frame] = pairs[frame * 2 + 1];
    }
    // The handler must not call install() or remove(), which would lock the same mutex again.
    m_handler({.left = left, .right = right, .sampleRate = static_cast<double>(m_sampleRate)});
    return true;
}

} // namespace ravo
