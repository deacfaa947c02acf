#pragma once

#include "Platform/Audio/AudioSink.h"
#include "Platform/Audio/Wakeup.h"
#include "Platform/Base/Clock.h"

namespace ravo {

class PipeWireConnection;

/// Plays through PipeWire. The stream names no target, so it follows the default output. Needs no server until it
/// is opened. Main thread only.
class PipeWireSink final : public AudioSink {
public:
    PipeWireSink();
    ~PipeWireSink() override;

    void open(const AudioFormat& format, AudioSource& source) override;
    void setRunning(bool isRunning) override;
    void close() override;

private:
    class Stream;

    void reportLoss();

    Wakeup m_trouble;
    Timer m_restTimer;
    std::unique_ptr<PipeWireConnection> m_connection;
    std::unique_ptr<Stream> m_stream;
};

} // namespace ravo
