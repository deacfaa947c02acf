/*
 * Keeps pending calls ordered by due time and makes them inside advance. The map holds weak
 * pointers, so dropping the returned alarm cancels its call.
 */
#include "support/core/ManualClock.h"

namespace ravo {

Clock::Alarm ManualClock::schedule(Seconds delay, std::function<void()> call) {
    const auto alarm = std::make_shared<std::function<void()>>(std::move(call));
    m_alarms.emplace(monotonic() + std::max(delay, Seconds(0)), alarm);
    return alarm;
}

void ManualClock::advance(Seconds interval) {
    constexpr Seconds roundingError{1e-9};
    const Seconds end = monotonic() + interval;
    // Takes the earliest alarm anew each turn, since a call may schedule another: one at 3 s that
    // repeats every 3 s runs three times in advance(10).
    while (!m_alarms.empty() && m_alarms.begin()->first <= end + roundingError) {
        const auto due = m_alarms.extract(m_alarms.begin());
        m_elapsed = std::clamp(due.key(), monotonic(), end);
        if (const auto call = due.mapped().lock())
            (*call)();
    }
    m_elapsed = end;
}

std::optional<Seconds> ManualClock::nextAlarm() const {
    for (const auto& [time, call] : m_alarms) {
        if (!call.expired())
            return time - monotonic();
    }
    return std::nullopt;
}

} // namespace ravo
