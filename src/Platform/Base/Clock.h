#pragma once

#include "Platform/Base/Date.h"

#include <functional>
#include <memory>

namespace ravo {

/// Time, behind an interface so that tests can drive it. Any thread may read it; only the main thread schedules.
class Clock {
public:
    /// Keeps a scheduled call alive: dropping it cancels the call.
    using Alarm = std::shared_ptr<void>;

    virtual ~Clock() = default;

    static Clock& system();

    virtual Date now() const = 0;
    /// Counts from an arbitrary start and never goes back.
    virtual Seconds monotonic() const = 0;
    [[nodiscard]] virtual Alarm schedule(Seconds delay, std::function<void()> call) = 0;
};

/// Calls a function later, once or over and over, until it is stopped or destroyed. Main thread only.
class Timer {
public:
    explicit Timer(Clock& clock = Clock::system()) : m_clock(clock) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starting replaces whatever was waiting.
    void start(Seconds delay, std::function<void()> call);
    void startRepeating(Seconds interval, std::function<void()> call);
    void stop() { m_alarm.reset(); }
    bool isActive() const { return m_alarm != nullptr; }

private:
    Clock& m_clock;
    Clock::Alarm m_alarm;
};

} // namespace ravo
