#pragma once

#include "Platform/Audio/AudioSink.h"
#include "Platform/Audio/Wakeup.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Task.h"

namespace ravo {

class PipeWireConnection;

/// Plays through PipeWire. The stream names no target, so it follows the default output. Needs no server until it
/// is prepared or opened, and keeps its connection to the server between streams. Main thread only.
class PipeWireSink final : public AudioSink {
public:
    PipeWireSink();
    ~PipeWireSink() override;

    /// Connects to the server in the background.
    void prepare() override;
    void open(const AudioFormat& format, AudioSource& source) override;
    void setRunning(bool isRunning) override;
    void close() override;

private:
    class Stream;

    void adopt(std::unique_ptr<PipeWireConnection> connection);
    void dropBrokenConnection();
    void reportLoss();
    void watchForStall();

    Wakeup m_trouble;
    bool m_isRunning = false;
    /// Brings the stream to rest, or watches one that should be running.
    Timer m_timer;
    /// Its own, so that connecting never waits behind other work.
    WorkQueue m_connector;
    Task m_connecting;
    std::unique_ptr<PipeWireConnection> m_connection;
    std::unique_ptr<Stream> m_stream;
};

} // namespace ravo
