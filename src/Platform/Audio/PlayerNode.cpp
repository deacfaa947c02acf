#include "Platform/Audio/PlayerNode.h"

#include "Platform/Audio/PlayerSegment.h"

namespace ravo {

PlayerNode::PlayerNode()
    : m_completion([this] { reportCompletedSegments(); }),
      m_decoderThread([this](const std::stop_token& stop) { decodeAhead(stop); }) {}

PlayerNode::~PlayerNode() {
    m_decoderThread.request_stop();
    m_inputWanted.signal();
}

void PlayerNode::schedule(std::shared_ptr<AudioDecoder> decoder, std::int64_t startFrame) {
    Segments segments = m_segments;
    segments.push_back(std::make_shared<PlayerSegment>(std::move(decoder), startFrame));
    publish(std::move(segments));
    m_inputWanted.signal();
}

bool PlayerNode::withdrawLast() {
    if (m_segments.empty() || !m_segments.back()->withdraw())
        return false;
    publish({m_segments.begin(), m_segments.end() - 1});
    return true;
}

void PlayerNode::play() {
    m_isPlaying = true;
    m_completion.signal();
}

void PlayerNode::pause() {
    m_isPlaying = false;
}

void PlayerNode::stop() {
    pause();
    publish({});
}

std::optional<std::int64_t> PlayerNode::position() const {
    if (m_segments.empty())
        return std::nullopt;
    return m_segments.front()->position();
}

void PlayerNode::publish(Segments segments) {
    PlayerSegment* following = nullptr;
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment)
        (*segment)->next = std::exchange(following, segment->get());
    m_first = following;

    // A walk that began before the change may still stand on a segment that is about to be freed.
    if (const std::uint64_t walk = m_walkCount; walk % 2 == 1) {
        while (m_walkCount == walk)
            std::this_thread::yield();
    }

    const std::scoped_lock lock(m_segmentsMutex);
    m_segments.swap(segments);
}

void PlayerNode::reportCompletedSegments() {
    while (m_isPlaying && !m_segments.empty() && m_segments.front()->isComplete()) {
        publish({m_segments.begin() + 1, m_segments.end()});
        if (onSegmentCompleted)
            onSegmentCompleted();
    }
}

void PlayerNode::render(std::span<float> samples, const AudioFormat& format, std::int64_t latencyFrames) noexcept {
    ++m_walkCount;
    const std::size_t filled = m_isPlaying ? renderSegments(samples, format) : 0;
    std::ranges::fill(samples.subspan(filled), 0.0f);
    m_outputFrame += static_cast<std::int64_t>(format.framesIn(samples.size()));

    for (PlayerSegment* segment = m_first; segment; segment = segment->next) {
        if (segment->advanceHearing(m_outputFrame - latencyFrames))
            m_completion.signal();
        if (segment->wantsInput())
            m_inputWanted.signal();
    }
    ++m_walkCount;
}

std::size_t PlayerNode::renderSegments(std::span<float> samples, const AudioFormat& format) noexcept {
    std::size_t filled = 0;
    for (PlayerSegment* segment = m_first; segment && filled < samples.size(); segment = segment->next) {
        const auto offset = static_cast<std::int64_t>(format.framesIn(filled));
        filled += segment->render(samples.subspan(filled), m_outputFrame + offset);
        if (!segment->isExhausted())
            break;
    }
    return filled;
}

bool PlayerNode::hasBuffered(std::size_t frames) noexcept {
    ++m_walkCount;
    bool isEnough = true;
    std::size_t buffered = 0;
    for (PlayerSegment* segment = m_first; segment; segment = segment->next) {
        const bool isFullyDecoded = segment->isFullyDecoded();
        buffered += segment->bufferedFrames();
        if (!isFullyDecoded) {
            // One frame more, or it would be unknown whether the segment ends with these.
            isEnough = buffered > frames;
            break;
        }
    }
    ++m_walkCount;
    return isEnough;
}

void PlayerNode::decodeAhead(const std::stop_token& stop) {
    std::vector<float> scratch;
    while (!stop.stop_requested()) {
        if (const auto segment = segmentWantingInput())
            segment->decodeChunk(scratch);
        else
            m_inputWanted.wait();
    }
}

std::shared_ptr<PlayerSegment> PlayerNode::segmentWantingInput() {
    const std::scoped_lock lock(m_segmentsMutex);
    const auto found = std::ranges::find_if(m_segments, &PlayerSegment::wantsInput);
    return found == m_segments.end() ? nullptr : *found;
}

} // namespace ravo
