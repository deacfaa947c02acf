/*
 * Plays an AudioSource as 32-bit float through a PipeWire stream and calls onLost when the output
 * fails or stands still. open() takes the connection that prepare() has made, or makes one, and
 * builds a Stream on it, which returns once it is linked to an output. From then on PipeWire's
 * real-time thread pulls sound through process(). Handlers of state changes and of a broken
 * connection only set flags and signal m_trouble, which leads to reportLoss(). setRunning() needs
 * an open stream.
 */
#include "Platform/Audio/PipeWireSink.h"

#include "Platform/Audio/PipeWireConnection.h"

#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>

namespace ravo {

namespace {

/// Deactivating a stream drops what is still on its way to the device, so silence has to push that out first.
constexpr Seconds playOutTime{0.75};
/// When its last output goes, a stream does not fail but stands still, as it does for a moment between two outputs.
constexpr Seconds longestStall{2};

/// By bit of AudioFormat::speakerMask.
constexpr std::array speakers = {
    SPA_AUDIO_CHANNEL_FL,
    SPA_AUDIO_CHANNEL_FR,
    SPA_AUDIO_CHANNEL_FC,
    SPA_AUDIO_CHANNEL_LFE,
    SPA_AUDIO_CHANNEL_RL,
    SPA_AUDIO_CHANNEL_RR,
    SPA_AUDIO_CHANNEL_FLC,
    SPA_AUDIO_CHANNEL_FRC,
    SPA_AUDIO_CHANNEL_RC,
    SPA_AUDIO_CHANNEL_SL,
    SPA_AUDIO_CHANNEL_SR,
    SPA_AUDIO_CHANNEL_TC,
    SPA_AUDIO_CHANNEL_TFL,
    SPA_AUDIO_CHANNEL_TFC,
    SPA_AUDIO_CHANNEL_TFR,
    SPA_AUDIO_CHANNEL_TRL,
    SPA_AUDIO_CHANNEL_TRC,
    SPA_AUDIO_CHANNEL_TRR,
};

spa_audio_info_raw describe(const AudioFormat& format) {
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = static_cast<std::uint32_t>(format.sampleRate);
    info.channels = static_cast<std::uint32_t>(format.channelCount);

    if (format.channelCount == 1) {
        info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    } else if (std::popcount(format.speakerMask) != format.channelCount || format.speakerMask >> speakers.size()) {
        // A mask that does not name exactly one known speaker per channel is of no use, so the
        // channels go without positions. Six channels with mask 0x3F pass, eight channels with
        // that mask end up here.
        info.flags = SPA_AUDIO_FLAG_UNPOSITIONED;
    } else {
        std::size_t channel = 0;
        // Channels follow the mask from its lowest bit up: 0x603 has bits 0, 1, 9 and 10 set and
        // gives FL, FR, SL, SR.
        for (std::size_t bit = 0; bit < speakers.size(); ++bit) {
            if (format.speakerMask >> bit & 1)
                info.position[channel++] = speakers[bit];
        }
    }
    return info;
}

// The stream that is made with these properties takes ownership of them. At 48000 Hz the latency
// wish of 2048 frames is about 43 ms.
pw_properties* streamProperties(const AudioFormat& format) {
    pw_properties* properties = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
        PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME, "RavoMusic", PW_KEY_NODE_NAME, "RavoMusic", nullptr);
    // A server that is allowed to change its rate then needs no resampler.
    pw_properties_setf(properties, PW_KEY_NODE_RATE, "1/%d", format.sampleRate);
    // Music needs no short cycles, and each one wakes this process and the server. Without a wish they are half as
    // long.
    pw_properties_setf(properties, PW_KEY_NODE_LATENCY, "2048/%d", format.sampleRate);
    return properties;
}

} // namespace

/// One stream on a connection, whose lock its user holds.
class PipeWireSink::Stream {
public:
    Stream(PipeWireConnection& connection, const AudioFormat& format, AudioSource& source, const Wakeup& trouble)
        : m_connection(connection),
          m_format(format),
          m_source(source),
          m_trouble(trouble),
          m_stream(pw_stream_new(connection.core(), "Playback", streamProperties(format))) {
        // The caller's lock is let go while waiting, so that the handlers can run. A refusal, a
        // timeout or a broken connection ends here. A stream that fails while the server still
        // answers goes on to the next check, which blames the device.
        if (!m_stream || !connect() || !connection.waitUntil([this] { return m_isLinked || m_hasFailed; }))
            throw AudioOutputError("The PipeWire sound server did not accept the audio stream.");
        if (m_hasFailed)
            throw AudioOutputError("No audio output device is available.");
    }

    bool hasFailed() const { return m_hasFailed; }
    bool isStreaming() const { return pw_stream_get_state(m_stream.get(), nullptr) == PW_STREAM_STATE_STREAMING; }
    void setActive(bool isActive) { pw_stream_set_active(m_stream.get(), isActive); }

private:
    bool connect() {
        // Static, because the stream keeps using this table after connect() has returned.
        static constexpr pw_stream_events events = {
            .version = PW_VERSION_STREAM_EVENTS,
            .state_changed = [](void* self, pw_stream_state, pw_stream_state state,
                                 const char*) { static_cast<Stream*>(self)->stateChanged(state); },
            .add_buffer = [](void* self, pw_buffer*) { static_cast<Stream*>(self)->linked(); },
            .process = [](void* self) { static_cast<Stream*>(self)->process(); },
        };
        // Added before connecting, so that no state change is missed.
        pw_stream_add_listener(m_stream.get(), &m_listener, &events, this);

        // The offer is built inside this array, which has to exist until the stream has been
        // connected.
        std::array<std::uint8_t, 1024> storage{};
        spa_pod_builder builder{};
        spa_pod_builder_init(&builder, storage.data(), storage.size());
        spa_audio_info_raw info = describe(m_format);
        const spa_pod* offer = spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info);
        // AUTOCONNECT has the session manager choose the output, MAP_BUFFERS gives process()
        // memory that it can write to, and RT_PROCESS calls it on the real-time thread instead of
        // the connection's.
        const auto flags = static_cast<pw_stream_flags>(
            PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
        return pw_stream_connect(m_stream.get(), PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, &offer, 1) >= 0;
    }

    void stateChanged(pw_stream_state state) {
        // A failure sticks: no later state clears it.
        m_hasFailed |= state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED;
        m_connection.notify();
        // Signals every change and not just failures, because a stream that merely pauses has to
        // be watched for a stall.
        m_trouble.signal();
    }

    void linked() {
        // Buffers are agreed on with the other end of a link, so the first one proves that there
        // is an output.
        m_isLinked = true;
        m_connection.notify();
    }

    /// Real-time thread.
    void process() noexcept {
        pw_buffer* buffer = pw_stream_dequeue_buffer(m_stream.get());
        // No buffer is free, so this cycle is left out.
        if (!buffer)
            return;
        spa_data& data = buffer->buffer->datas[0];
        const std::size_t frameBytes = m_format.samplesIn(1) * sizeof(float);
        const std::size_t capacity = data.data ? data.maxsize / frameBytes : 0;
        // A request of 0 states no wish, so the buffer is filled. With two channels a frame has 8
        // bytes: 65536 bytes hold 8192 frames, of which a request for 1024 uses 1024. Memory that
        // is not mapped has a capacity of 0.
        const std::size_t frames = buffer->requested ? std::min<std::size_t>(buffer->requested, capacity) : capacity;

        // The source also learns how many frames will be heard up to the end of this buffer: 1024
        // new ones behind 3000 others make 4024.
        m_source.render({static_cast<float*>(data.data), m_format.samplesIn(frames)},
            static_cast<std::int64_t>(frames) + framesAhead());

        data.chunk->offset = 0;
        data.chunk->stride = static_cast<std::int32_t>(frameBytes);
        data.chunk->size = static_cast<std::uint32_t>(frames * frameBytes);
        // Counted in frames, whereas the chunk's size is in bytes.
        buffer->size = frames;
        pw_stream_queue_buffer(m_stream.get(), buffer);
    }

    /// How many frames the listener will hear before the buffer that is being filled.
    std::int64_t framesAhead() const noexcept {
        pw_time time{};
        // The clock has no rate until the stream is being driven, and dividing by 0 has to be
        // avoided.
        if (pw_stream_get_time_n(m_stream.get(), &time, sizeof time) < 0 || time.rate.denom == 0)
            return 0;
        // The delay comes in ticks of the graph's clock. For a stream at 96000 Hz, 480 ticks of
        // 1/48000 s are 480 * 96000 / 48000 = 960 frames. Multiplying first keeps the fraction
        // from being lost.
        const std::int64_t delay = time.delay * m_format.sampleRate * time.rate.num / time.rate.denom;
        return std::max<std::int64_t>(delay, 0) + static_cast<std::int64_t>(time.buffered);
    }

    PipeWireConnection& m_connection;
    const AudioFormat m_format;
    AudioSource& m_source;
    const Wakeup& m_trouble;
    bool m_isLinked = false;
    bool m_hasFailed = false;
    spa_hook m_listener{};
    // Declared last so that it is destroyed first: ending the stream can still call handlers,
    // which use the members above.
    PipeWireHandle<pw_stream, pw_stream_destroy> m_stream;
};

PipeWireSink::PipeWireSink() : m_trouble([this] { reportLoss(); }) {}

// Ends the stream under the connection's lock, which the destruction of the members alone would
// not take.
PipeWireSink::~PipeWireSink() {
    close();
}

void PipeWireSink::prepare() {
    dropBrokenConnection();
    if (m_connection || m_connecting.isRunning())
        return;
    // A failure here is left to open(), which tries again and reports it.
    m_connecting = Task::run([] { return std::make_unique<PipeWireConnection>(PipeWireConnection::Purpose::playback); },
        [this](std::unique_ptr<PipeWireConnection> connection) { adopt(std::move(connection)); },
        [](const std::exception&) {}, m_connector);
}

void PipeWireSink::open(const AudioFormat& format, AudioSource& source) {
    close();
    // An attempt still under way is settled first, so that it cannot deliver a second connection
    // once the stream is open.
    m_connecting.finishNow();
    dropBrokenConnection();
    if (!m_connection)
        adopt(std::make_unique<PipeWireConnection>(PipeWireConnection::Purpose::playback));
    const std::scoped_lock lock(*m_connection);
    m_stream = std::make_unique<Stream>(*m_connection, format, source, m_trouble);
    // A new stream starts out active, so it counts as running without a call to setRunning().
    m_isRunning = true;
}

void PipeWireSink::adopt(std::unique_ptr<PipeWireConnection> connection) {
    const std::scoped_lock lock(*connection);
    // Set under the lock, because the connection's thread already runs and may call it. A break
    // before this point is not signalled, but isBroken() still tells of it.
    connection->onBroken = [this] { m_trouble.signal(); };
    m_connection = std::move(connection);
}

void PipeWireSink::setRunning(bool isRunning) {
    const auto apply = [this, isRunning] {
        const std::scoped_lock lock(*m_connection);
        m_stream->setActive(isRunning);
    };
    m_isRunning = isRunning;
    if (isRunning) {
        apply();
        watchForStall();
    } else {
        // Until the time is up the stream stays active and goes on asking the source for sound.
        m_timer.start(playOutTime, apply);
    }
}

void PipeWireSink::close() {
    // Comes first, because the timer's callbacks use m_stream without checking it.
    m_timer.stop();
    if (m_stream) {
        const std::scoped_lock lock(*m_connection);
        m_stream.reset();
    }
    dropBrokenConnection();
}

void PipeWireSink::dropBrokenConnection() {
    // An open stream holds a reference to the connection, so even a broken one is kept until the
    // stream is closed.
    if (!m_connection || m_stream)
        return;
    std::unique_lock lock(*m_connection);
    const bool isBroken = m_connection->isBroken();
    // Destroying the connection waits for its thread to end, which must not happen while this lock
    // holds that thread up.
    lock.unlock();
    if (isBroken)
        m_connection.reset();
}

void PipeWireSink::reportLoss() {
    // The signal may be left over from a stream that has been closed since, or tell of a server that went away
    // while no stream was open.
    if (!m_stream)
        return dropBrokenConnection();
    std::unique_lock lock(*m_connection);
    const bool isLost = m_connection->isBroken() || m_stream->hasFailed();
    // Released before onLost, whose handler may close the sink and with it destroy the connection
    // that the lock belongs to.
    lock.unlock();
    if (isLost && onLost)
        onLost();
    else if (m_isRunning)
        watchForStall();
}

// Looks once, after 2 seconds. A stream that has recovered by then is left alone, and its next
// change of state starts another watch through reportLoss(). A stream that was told to rest is not
// watched.
void PipeWireSink::watchForStall() {
    m_timer.start(longestStall, [this] {
        std::unique_lock lock(*m_connection);
        const bool isStalled = !m_stream->isStreaming();
        lock.unlock();
        if (isStalled && onLost)
            onLost();
    });
}

} // namespace ravo
