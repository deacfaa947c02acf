/*
 * Renders a source into a growing recording, block by block, whenever a test pulls. The pull
 * methods share one loop, which stops when the frames are used up, the sink is not running or a
 * rest has been counted. Before open() and after close() a pull records nothing.
 */
#include "support/audio/RecordingSink.h"

#include "support/core/Testing.h"

#include <thread>

namespace ravo {

namespace {

/// A prime, so that joins fall inside blocks.
constexpr std::size_t blockFrames = 1021;

void waitForDecoder(AudioSource& source, std::size_t frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!source.hasBuffered(frames)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("The decoder delivers nothing.");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::size_t framesIn(double seconds, const AudioFormat& format) {
    // At 44100 Hz, 0.5 seconds are 22050 frames; rounding keeps a product just below a whole
    // number from losing one.
    return static_cast<std::size_t>(std::llround(seconds * format.sampleRate));
}

} // namespace

void RecordingSink::open(const AudioFormat& format, AudioSource& source) {
    if (failure)
        throw AudioOutputError(*failure);
    m_format = format;
    m_source = &source;
    m_isRunning = true;
    ++m_openCount;
}

void RecordingSink::setRunning(bool isRunning) {
    // Only the change from running to resting counts, so closing a resting sink adds nothing.
    if (m_isRunning && !isRunning)
        ++m_restCount;
    m_isRunning = isRunning;
}

void RecordingSink::close() {
    setRunning(false);
    m_source = nullptr;
}

bool RecordingSink::pullUntilRest(std::size_t frames) {
    const int restsBefore = m_restCount;
    while (frames > 0 && m_isRunning && m_restCount == restsBefore) {
        const std::size_t count = std::min(frames, blockFrames);
        waitForDecoder(*m_source, count);
        m_recording.resize(m_recording.size() + m_format.samplesIn(count));
        m_source->render(std::span(m_recording).last(m_format.samplesIn(count)), latencyFrames);
        frames -= count;
        // Handlers that run here may rest, close or reopen the sink, so the loop checks its
        // condition again before it touches m_source.
        processEvents();
    }
    return m_restCount != restsBefore || !m_isRunning;
}

void RecordingSink::pull(std::size_t frames) {
    pullUntilRest(frames);
}

void RecordingSink::pullSeconds(double seconds) {
    pull(framesIn(seconds, m_format));
}

void RecordingSink::pullToEnd() {
    // Ten minutes of sound is the limit, 28.8 million frames at 48000 Hz.
    if (!pullUntilRest(framesIn(600, m_format)))
        throw Error("Playback does not end.");
}

} // namespace ravo
