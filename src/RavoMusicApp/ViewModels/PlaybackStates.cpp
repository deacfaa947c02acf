/*
 * Thins out playback values so that small changes do not reach the observables. Each new value is
 * compared with the stored one, not with the last one offered, so small steps add up until one
 * gets through.
 */
#include "RavoMusicApp/ViewModels/PlaybackStates.h"

namespace ravo {
namespace {

constexpr double tickThreshold = 0.05;
constexpr double seekThreshold = 0.01;
constexpr float bandThreshold = 0.004F;

void setIfMoved(Observable<double>& seconds, double next, double threshold) {
    // Zero gets through whatever the distance, so a reset from 0.03 lands on 0 although the move
    // is below tickThreshold.
    if (next == 0 || std::abs(seconds() - next) >= threshold)
        seconds.set(next);
}

} // namespace

void PlaybackClockState::update(double time, double duration) {
    setIfMoved(m_currentTime, time, tickThreshold);
    setIfMoved(m_duration, duration, seekThreshold);
}

void PlaybackClockState::setCurrentTime(double time) {
    setIfMoved(m_currentTime, time, seekThreshold);
}

void PlaybackSpectrumState::update(const SpectrumFrame& frame) {
    const auto looksAlike = [](float left, float right) { return std::abs(left - right) < bandThreshold; };
    if (!std::ranges::equal(frame.bands, m_frame().bands, looksAlike))
        m_frame.set(frame);
}

void PlaybackSpectrumState::setPlaying(bool isPlaying) {
    m_isPlaying.set(isPlaying);
    if (!isPlaying)
        m_frame.set(SpectrumFrame::silence);
}

void PlaybackLyricsState::setLyrics(std::optional<ParsedLyrics> lyrics, double time) {
    // The lyrics go in first, because updatePlaybackTime() looks up the line in the stored ones.
    m_activeLyrics.set(std::move(lyrics));
    updatePlaybackTime(time);
}

void PlaybackLyricsState::updatePlaybackTime(double time) {
    m_activeLineIndex.set(m_activeLyrics() ? m_activeLyrics()->activeLineIndex(time) : std::nullopt);
}

} // namespace ravo
