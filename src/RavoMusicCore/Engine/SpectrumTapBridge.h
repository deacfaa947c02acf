#pragma once

#include "Platform/Audio/AudioTap.h"
#include "Platform/Base/Clock.h"
#include "RavoMusicCore/Engine/FFTSpectrumAnalyzer.h"

namespace ravo {

/// Analyses the tap's blocks at a bounded rate and hands the main thread the latest frame, never a backlog.
/// Main thread only, except for process().
class SpectrumTapBridge {
public:
    SpectrumTapBridge(const Clock& clock, std::function<void(const SpectrumFrame&)> onFrame);

    /// The tap's thread.
    void process(const AudioTap::Block& block);

    /// Forgets the smoothing and has silence delivered in place of any waiting frame. Remove the tap first.
    void reset();

private:
    void post(const SpectrumFrame& frame);
    void drain();

    const Clock& m_clock;
    std::function<void(const SpectrumFrame&)> m_onFrame;
    FFTSpectrumAnalyzer m_analyzer;
    /// The tap's thread only.
    std::optional<Seconds> m_lastAnalysisTime;

    std::mutex m_mutex;
    std::optional<SpectrumFrame> m_pendingFrame;
    Wakeup m_drainRequest;
};

} // namespace ravo
