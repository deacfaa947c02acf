#pragma once

// Includes PipeWire's headers, so it is for the source files of this folder only.
#include <pipewire/pipewire.h>

#include <chrono>
#include <functional>
#include <memory>

namespace ravo {

/// Owns a PipeWire object that `destroy` ends.
template <auto destroy>
struct PipeWireDeleter {
    void operator()(auto* object) const { destroy(object); }
};
template <typename Object, auto destroy>
using PipeWireHandle = std::unique_ptr<Object, PipeWireDeleter<destroy>>;

/// A connection to the PipeWire server, with the thread on which its events arrive.
/// It is a lock: hold it to touch anything that belongs to the connection, and to call its other functions.
class PipeWireConnection {
public:
    enum class Purpose { control, playback };

    /// Throws AudioOutputError when there is no server.
    explicit PipeWireConnection(Purpose purpose);
    ~PipeWireConnection();

    void lock() { pw_thread_loop_lock(m_loop.get()); }
    void unlock() { pw_thread_loop_unlock(m_loop.get()); }

    pw_core* core() const { return m_core.get(); }
    bool isBroken() const { return m_isBroken; }

    /// Lets events in until `isDone`. False when the server went away or took too long.
    bool waitUntil(const std::function<bool()>& isDone);
    /// For event handlers: has waitUntil() look again.
    void notify() { pw_thread_loop_signal(m_loop.get(), false); }
    /// Waits until the server has dealt with everything sent so far.
    bool roundTrip();

    /// Called on the connection's thread when the server goes away.
    std::function<void()> onBroken;

private:
    static const pw_core_events coreEvents;

    PipeWireHandle<pw_thread_loop, pw_thread_loop_destroy> m_loop;
    PipeWireHandle<pw_context, pw_context_destroy> m_context;
    spa_hook m_coreListener{};
    PipeWireHandle<pw_core, pw_core_disconnect> m_core;
    int m_lastAnswer = -1;
    bool m_isBroken = false;
};

} // namespace ravo
