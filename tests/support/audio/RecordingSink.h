#pragma once

#include "Platform/Audio/AudioSink.h"

#include <optional>
#include <vector>

namespace ravo {

/// A sink that plays only when the test pulls it, and keeps what it was given. It waits for the decoder, so what it
/// records does not depend on how busy the machine is. Main thread only.
class RecordingSink final : public AudioSink {
public:
    void open(const AudioFormat& format, AudioSource& source) override;
    void setRunning(bool isRunning) override;
    void close() override;

    /// Plays that many frames, running the event loop after each block. Ends early if the stream rests or closes, also
    /// when it runs again within the same turn of the event loop, as when the next track opened at once.
    void pull(std::size_t frames);
    void pullSeconds(double seconds);
    /// Plays until the stream rests or closes, as it does when the last track has ended.
    void pullToEnd();

    /// Everything played since the last call, interleaved.
    std::vector<float> takeRecording() { return std::exchange(m_recording, {}); }

    /// Acts as if the sound server had gone away.
    void lose() { onLost(); }

    bool isRunning() const { return m_isRunning; }
    const AudioFormat& format() const { return m_format; }
    int openCount() const { return m_openCount; }

    /// While set, open() fails with this text.
    std::optional<QString> failure;
    /// How long a frame takes to be heard.
    std::int64_t latencyFrames = 0;

private:
    /// Whether the stream rested or closed before that many frames were played.
    bool pullUntilRest(std::size_t frames);

    AudioSource* m_source = nullptr;
    AudioFormat m_format;
    bool m_isRunning = false;
    int m_openCount = 0;
    int m_restCount = 0;
    std::vector<float> m_recording;
};

} // namespace ravo
