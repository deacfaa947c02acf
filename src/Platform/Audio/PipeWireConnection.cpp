#include "Platform/Audio/PipeWireConnection.h"

#include "Platform/Audio/AudioSink.h"

#include <mutex>
#include <thread>

namespace ravo {

namespace {

constexpr std::int64_t patienceNanoseconds = 3 * SPA_NSEC_PER_SEC;

void initializeLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        pw_init(nullptr, nullptr);
        if (!qEnvironmentVariableIsSet("PIPEWIRE_DEBUG"))
            pw_log_set_level(SPA_LOG_LEVEL_NONE);
    });
}

/// PipeWire keeps its loaded plug-ins and modules in lists of the process, which it does not guard throughout.
std::mutex& setUpMutex() {
    static std::mutex mutex;
    return mutex;
}

/// Until a context's data thread runs, PipeWire makes a call meant for it on the caller's. That includes the call to
/// stop, so a context that is destroyed just as the thread begins never wakes it, and waits for it for ever.
void awaitDataThread(pw_context* context) {
    const auto noteThread = [](spa_loop*, bool, std::uint32_t, const void*, std::size_t, void* thread) {
        *static_cast<std::thread::id*>(thread) = std::this_thread::get_id();
        return 0;
    };
    for (auto thread = std::this_thread::get_id(); thread == std::this_thread::get_id(); std::this_thread::yield()) {
        if (pw_data_loop_invoke(pw_context_get_data_loop(context), noteThread, 0, nullptr, 0, true, &thread) < 0)
            return;
    }
}

} // namespace

const pw_core_events PipeWireConnection::coreEvents = {
    .version = PW_VERSION_CORE_EVENTS,
    .done =
        [](void* data, std::uint32_t id, int sequence) {
            auto& self = *static_cast<PipeWireConnection*>(data);
            if (id == PW_ID_CORE)
                self.m_lastAnswer = sequence;
            self.notify();
        },
    .error =
        [](void* data, std::uint32_t id, int, int result, const char*) {
            auto& self = *static_cast<PipeWireConnection*>(data);
            if (id != PW_ID_CORE || (result != -EPIPE && result != -ECONNRESET))
                return;
            self.m_isBroken = true;
            self.notify();
            if (self.onBroken)
                self.onBroken();
        },
};

PipeWireConnection::PipeWireConnection(Purpose purpose) {
    initializeLibrary();
    const std::scoped_lock setUp(setUpMutex());

    m_loop.reset(pw_thread_loop_new("ravo-pipewire", nullptr));
    if (m_loop) {
        // This configuration asks for real-time scheduling of the thread that renders.
        pw_properties* properties =
            purpose == Purpose::playback ? pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr) : nullptr;
        m_context.reset(pw_context_new(pw_thread_loop_get_loop(m_loop.get()), properties, 0));
    }
    if (m_context) {
        awaitDataThread(m_context.get());
        m_core.reset(pw_context_connect(m_context.get(), nullptr, 0));
    }
    if (m_core)
        pw_core_add_listener(m_core.get(), &m_coreListener, &coreEvents, this);

    if (!m_core || pw_thread_loop_start(m_loop.get()) < 0) {
        m_core.reset();
        m_context.reset();
        m_loop.reset();
        throw AudioOutputError("The PipeWire sound server is not running.");
    }
}

PipeWireConnection::~PipeWireConnection() {
    pw_thread_loop_stop(m_loop.get());
    const std::scoped_lock setUp(setUpMutex());
    m_core.reset();
    m_context.reset();
    m_loop.reset();
}

bool PipeWireConnection::waitUntil(const std::function<bool()>& isDone) {
    timespec deadline{};
    pw_thread_loop_get_time(m_loop.get(), &deadline, patienceNanoseconds);
    while (!m_isBroken && !isDone()) {
        if (pw_thread_loop_timed_wait_full(m_loop.get(), &deadline) != 0)
            return false;
    }
    return !m_isBroken;
}

bool PipeWireConnection::roundTrip() {
    const int question = pw_core_sync(m_core.get(), PW_ID_CORE, 0);
    return waitUntil([&] { return m_lastAnswer == question; });
}

} // namespace ravo
