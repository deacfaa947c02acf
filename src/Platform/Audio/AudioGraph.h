#pragma once

#include "Platform/Audio/AudioSink.h"
#include "Platform/Audio/AudioTap.h"
#include "Platform/Audio/Equalizer.h"
#include "Platform/Audio/PlayerNode.h"

namespace ravo {

/// Player node → equalizer → volume → sink, with a tap on what reaches the sink. Main thread only.
class AudioGraph final : private AudioSource {
public:
    AudioGraph(std::unique_ptr<AudioSink> sink, const Equalizer::Bands& bandFrequenciesHz);
    ~AudioGraph();

    PlayerNode& player() { return m_player; }
    const PlayerNode& player() const { return m_player; }
    Equalizer& equalizer() { return m_equalizer; }
    AudioTap& tap() { return m_tap; }

    /// A factor on every sample; 1 leaves them unchanged.
    void setVolume(float volume) { m_volume = volume; }

    /// Sets the format of the segments to come. When it is a new one, the player is emptied and the stream closed.
    void connect(const AudioFormat& format);
    /// The stream will be needed soon: the sink may get ready for it while the file is being opened.
    void prepare();
    /// Runs the stream, opening it if need be. Throws AudioOutputError.
    void start();
    /// Lets the stream rest, so that the device can sleep.
    void pause();
    /// Gives the stream up. The player keeps its place.
    void close();

    /// The stream was lost and has been closed; start() opens a new one.
    std::function<void()> onConfigurationChanged;

private:
    void render(std::span<float> samples, std::int64_t latencyFrames) noexcept override;
    bool hasBuffered(std::size_t frames) noexcept override;

    PlayerNode m_player;
    Equalizer m_equalizer;
    AudioTap m_tap;
    std::atomic<float> m_volume = 1;
    /// Changes only while the stream is closed.
    AudioFormat m_format;
    bool m_isOpen = false;
    std::unique_ptr<AudioSink> m_sink;
};

} // namespace ravo
