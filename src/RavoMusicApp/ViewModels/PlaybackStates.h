#pragma once

// The values that change many times a second. Each drops updates too small to be seen. Main thread only.

#include "Platform/Base/Observable.h"
#include "RavoMusicCore/Engine/ParsedLyrics.h"
#include "RavoMusicCore/Engine/SpectrumFrame.h"
#include "RavoMusicCore/Models/MusicAppConfig.h"

namespace ravo {

class PlaybackClockState {
public:
    double currentTime() const { return m_currentTime(); }
    double duration() const { return m_duration(); }

    /// A progress tick.
    void update(double time, double duration);
    /// A new track.
    void reset(double duration) { update(0, duration); }
    /// A seek.
    void setCurrentTime(double time);

private:
    Observable<double> m_currentTime;
    Observable<double> m_duration;
};

class PlaybackSpectrumState {
public:
    Observable<SpectrumVisualizerStyle> style = SpectrumVisualizerStyle::neonBars;

    const SpectrumFrame& frame() const { return m_frame(); }
    bool isPlaying() const { return m_isPlaying(); }

    void update(const SpectrumFrame& frame);
    /// The spectrum lies flat while nothing plays.
    void setPlaying(bool isPlaying);

private:
    Observable<SpectrumFrame> m_frame;
    Observable<bool> m_isPlaying;
};

class PlaybackLyricsState {
public:
    const std::optional<ParsedLyrics>& activeLyrics() const { return m_activeLyrics(); }
    std::optional<int> activeLineIndex() const { return m_activeLineIndex(); }

    void setLyrics(std::optional<ParsedLyrics> lyrics, double time);
    void updatePlaybackTime(double time);

private:
    Observable<std::optional<ParsedLyrics>> m_activeLyrics;
    Observable<std::optional<int>> m_activeLineIndex;
};

} // namespace ravo
