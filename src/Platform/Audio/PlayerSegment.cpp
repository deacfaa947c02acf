#include "Platform/Audio/PlayerSegment.h"

namespace ravo {

namespace {

constexpr std::size_t chunksOfReadAhead = 8;

/// A quarter of a second: quick to decode before the first sample, and longer than any output buffer.
std::size_t chunkFrames(const AudioFormat& format) {
    return static_cast<std::size_t>(std::clamp(format.sampleRate / 4, 8192, 65536));
}

} // namespace

PlayerSegment::PlayerSegment(std::shared_ptr<AudioDecoder> decoder, std::int64_t startFrame)
    : m_decoder(std::move(decoder)),
      m_format(m_decoder->format()),
      m_startFrame(startFrame),
      m_chunkSamples(m_format.samplesIn(chunkFrames(m_format))),
      m_ring(m_chunkSamples * chunksOfReadAhead) {}

bool PlayerSegment::wantsInput() const {
    return !m_isFullyDecoded && m_ring.writable() >= m_chunkSamples;
}

void PlayerSegment::decodeChunk(std::vector<float>& scratch) {
    try {
        if (!std::exchange(m_isPositioned, true))
            m_decoder->seek(m_startFrame);
        scratch.resize(m_chunkSamples);
        const std::size_t count = m_format.samplesIn(m_decoder->read(scratch));
        m_ring.write(std::span(scratch).first(count));
        m_isFullyDecoded = count < m_chunkSamples;
    } catch (const std::exception&) {
        m_isFullyDecoded = true;
    }
}

std::size_t PlayerSegment::render(std::span<float> samples, std::int64_t outputFrame) noexcept {
    // Read before the ring: the other way round, a last chunk that arrives in between would be lost.
    const bool isFullyDecoded = m_isFullyDecoded;
    if (m_isExhausted || (m_ring.readable() == 0 && !isFullyDecoded))
        return 0;
    if (State state = State::waiting; !m_state.compare_exchange_strong(state, State::sounding)) {
        if (state == State::withdrawn)
            return 0;
    }

    const std::size_t count = m_ring.read(samples);
    const auto frames = static_cast<std::int64_t>(m_format.framesIn(count));
    m_renderedFrames += frames;
    m_renderedUpToOutputFrame = outputFrame + frames;
    m_isExhausted = isFullyDecoded && m_ring.readable() == 0;
    return count;
}

bool PlayerSegment::advanceHearing(std::int64_t outputFrame) noexcept {
    const std::int64_t inFlight = std::max<std::int64_t>(m_renderedUpToOutputFrame - outputFrame, 0);
    // After a pause some of what is in flight is silence, which must not move the clock back.
    m_heardFrames = std::max(m_heardFrames.load(), m_renderedFrames - inFlight);
    return m_isExhausted && inFlight == 0 && !m_isComplete.exchange(true);
}

bool PlayerSegment::withdraw() {
    State state = State::waiting;
    return m_state.compare_exchange_strong(state, State::withdrawn);
}

} // namespace ravo
