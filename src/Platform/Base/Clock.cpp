/*
 * Runs calls later on Qt's event loop. A scheduled call lives in a QObject whose timer fires once,
 * and the shared pointer handed back keeps that object alive. Timer holds one such pointer and
 * builds repetition out of single shots, each arming the next.
 */
#include "Platform/Base/Clock.h"

#include "Platform/Base/MainThread.h"
#include "Platform/Base/Numbers.h"

#include <QObject>
#include <QTimerEvent>

namespace ravo {
namespace {

class SystemAlarm : public QObject {
public:
    SystemAlarm(Seconds delay, std::function<void()> call) : m_call(std::move(call)) {
        // Rounds up to whole milliseconds, so 0.0004 s waits 1 ms and not 0. A negative delay
        // becomes 0.
        startTimer(std::max(0, saturatingCast<int>(std::ceil(delay.count() * 1000))), Qt::PreciseTimer);
    }

private:
    void timerEvent(QTimerEvent* event) override {
        // Qt timers repeat until they are killed.
        killTimer(event->timerId());
        // The call may destroy this alarm.
        callGuarded(std::exchange(m_call, nullptr));
    }

    std::function<void()> m_call;
};

class SystemClock : public Clock {
public:
    Date now() const override { return currentDate(); }
    Seconds monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    Alarm schedule(Seconds delay, std::function<void()> call) override {
        return std::make_shared<SystemAlarm>(delay, std::move(call));
    }
};

} // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

void Timer::start(Seconds delay, std::function<void()> call) {
    m_alarm = m_clock.schedule(delay, [this, call = std::move(call)] {
        // Clears the alarm first, so the call may start this timer again. The running lambda
        // survives, as SystemAlarm has moved it out of itself.
        stop();
        call();
    });
}

void Timer::startRepeating(Seconds interval, std::function<void()> call) {
    start(interval, [this, interval, call = std::move(call)] {
        // Arms the next round before calling, so that a stop() inside the call ends the
        // repetition.
        startRepeating(interval, call);
        call();
    });
}

} // namespace ravo
