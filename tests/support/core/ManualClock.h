#pragma once

#include "Platform/Base/Clock.h"

#include <atomic>
#include <map>

namespace ravo {

/// A clock that moves only when the test says so.
class ManualClock : public Clock {
public:
    explicit ManualClock(Date start = dateFromUnixTime(1'800'000'000)) : m_start(start) {}

    Date now() const override { return m_start + monotonic(); }
    Seconds monotonic() const override { return m_elapsed; }
    Alarm schedule(Seconds delay, std::function<void()> call) override;

    /// Makes the calls that fall due on the way, each at its own time.
    void advance(Seconds interval);
    /// The time until the next scheduled call, if there is one.
    std::optional<Seconds> nextAlarm() const;

private:
    Date m_start;
    std::atomic<Seconds> m_elapsed{Seconds(0)};
    std::multimap<Seconds, std::weak_ptr<std::function<void()>>> m_alarms;
};

} // namespace ravo
