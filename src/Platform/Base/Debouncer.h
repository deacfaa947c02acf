#pragma once

#include "Platform/Base/Clock.h"

namespace ravo {

/// Runs its action once a burst of triggers has been quiet for the delay. Main thread only.
class Debouncer {
public:
    Debouncer(Clock& clock, Seconds delay, std::function<void()> action)
        : m_timer(clock), m_delay(delay), m_action(std::move(action)) {}

    void trigger() { m_timer.start(m_delay, m_action); }
    void cancel() { m_timer.stop(); }
    bool isPending() const { return m_timer.isActive(); }

    /// Runs a pending action now.
    void flush() {
        if (!isPending())
            return;
        cancel();
        m_action();
    }

private:
    Timer m_timer;
    Seconds m_delay;
    std::function<void()> m_action;
};

} // namespace ravo
