#pragma once

#include "Platform/AudioFile/AudioFormat.h"
#include "Platform/Base/Error.h"

#include <functional>
#include <span>

namespace ravo {

/// Sound cannot be put out: there is no server or no device.
class AudioOutputError : public Error {
public:
    using Error::Error;
};

/// Where a sink gets its samples. Called on the sink's real-time thread.
class AudioSource {
public:
    /// Fills `samples`, whose last frame will be heard `latencyFrames` from now.
    virtual void render(std::span<float> samples, std::int64_t latencyFrames) noexcept = 0;
    /// Whether that many frames can be rendered without a gap. A sink that has no deadline can wait for this.
    virtual bool hasBuffered(std::size_t frames) noexcept = 0;

protected:
    ~AudioSource() = default;
};

/// One stream to the system's default output. Main thread only.
class AudioSink {
public:
    virtual ~AudioSink() = default;

    /// A stream is about to be opened: what of that does not depend on its format may begin in the background.
    virtual void prepare() {}
    /// Opens the stream and starts pulling from `source`. Throws AudioOutputError.
    virtual void open(const AudioFormat& format, AudioSource& source) = 0;
    /// Lets an open stream rest, or wakes it. What has been rendered is still played out.
    virtual void setRunning(bool isRunning) = 0;
    /// The source is not called again once this returns. Does nothing when closed.
    virtual void close() = 0;

    /// The open stream, its last output or its server went away. Never called for close().
    std::function<void()> onLost;
};

} // namespace ravo
