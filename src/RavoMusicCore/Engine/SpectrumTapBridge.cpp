/*
 * Carries spectrum frames from the tap's thread to the main thread through a single slot. Each new
 * frame overwrites one still waiting and signals the drain, which empties the slot and calls the
 * listener.
 */
#include "RavoMusicCore/Engine/SpectrumTapBridge.h"

namespace ravo {

namespace {

constexpr Seconds shortestInterval{1.0 / 24};

} // namespace

SpectrumTapBridge::SpectrumTapBridge(const Clock& clock, std::function<void(const SpectrumFrame&)> onFrame)
    : m_clock(clock), m_onFrame(std::move(onFrame)), m_drainRequest([this] { drain(); }) {}

void SpectrumTapBridge::process(const AudioTap::Block& block) {
    const Seconds now = m_clock.monotonic();
    // 1/24 s is about 41.7 ms, so with blocks every 10 ms, one at 0 is analysed and the next at
    // 50.
    if (m_lastAnalysisTime && now - *m_lastAnalysisTime < shortestInterval)
        return;
    m_lastAnalysisTime = now;
    const std::array channels = {block.left, block.right};
    post(m_analyzer.analyze(channels, block.sampleRate, true));
}

void SpectrumTapBridge::reset() {
    m_analyzer.reset();
    post(SpectrumFrame::silence);
}

void SpectrumTapBridge::post(const SpectrumFrame& frame) {
    const std::scoped_lock lock(m_mutex);
    m_pendingFrame = frame;
    m_drainRequest.signal();
}

void SpectrumTapBridge::drain() {
    std::unique_lock lock(m_mutex);
    const auto frame = std::exchange(m_pendingFrame, std::nullopt);
    // The listener runs unlocked, since it may call reset(), which takes this mutex again.
    lock.unlock();
    if (frame)
        m_onFrame(*frame);
}

} // namespace ravo
