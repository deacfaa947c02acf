/*
 * Exercises the parts that live on the main thread's event loop: bindings that run again when an
 * observable they read changes, tasks that bring results back from other threads, a debouncer and
 * a timer. Setting an observable does not run its bindings at once, so the cases call
 * processEvents or Binding::runPending before looking at the effect. The debouncer's time comes
 * from a ManualClock and moves only when a case advances it, while tasks and the timer are awaited
 * with eventually.
 */
#include "Platform/Base/Debouncer.h"
#include "Platform/Base/Error.h"
#include "Platform/Base/MainThread.h"
#include "Platform/Base/Observable.h"
#include "Platform/Base/Task.h"
#include "support/core/ManualClock.h"
#include "support/core/Testing.h"

#include <latch>
#include <thread>

namespace ravo {
namespace {

using testing::ElementsAre;

TEST(Binding, RunsOnceForSeveralChangesAndOnlyForWhatItLastRead) {
    Observable<bool> isShown = true;
    Observable<int> number = 1;
    std::vector<int> seen;
    // Runs once on creation, which records the 1; the changes to 2 and 3 then share a single run.
    const Binding binding([&] { seen.push_back(isShown() ? number() : 0); });

    number.set(2);
    number.set(3);
    processEvents();
    isShown.set(false);
    processEvents();
    // The last run returned 0 without reading number, so number is no longer watched, and isShown
    // is set to the value it already has. Neither adds a fourth entry.
    number.set(4);
    isShown.set(false);
    processEvents();
    EXPECT_THAT(seen, ElementsAre(1, 3, 0));
}

TEST(Binding, NeverRunsOnceItsOwnerOrItsSourceIsGone) {
    auto value = std::make_unique<Observable<std::optional<int>>>(1);
    Binding inner;
    const Binding outer([&] {
        if (!value->get())
            inner = {};
    });
    // Created after outer, so it is due after it. Outer empties inner first; otherwise this check
    // would fail on the empty value.
    inner = Binding([&] { EXPECT_TRUE(value->get()); });
    value->set(std::nullopt);
    processEvents();
    // The bindings' functions would now dereference a null pointer if they ran.
    value.reset();
    processEvents();
}

TEST(Binding, AnOlderOneRunsFirstAlsoWhenAnotherBindingMadeTheChange) {
    Observable<bool> isAsked = false;
    Observable<bool> exists = true;
    Binding inner;
    const Binding outer([&] {
        if (!exists())
            inner = {};
    });
    // Stands between the other two in age. Its change makes both due, and outer, though older than
    // the binding that is running, must still go before inner.
    const Binding remover([&] { exists.set(!isAsked()); });
    inner = Binding([&] { EXPECT_TRUE(exists()); });
    isAsked.set(true);
    processEvents();
    EXPECT_FALSE(exists());
}

TEST(Binding, ACycleGivesTheEventLoopItsTurn) {
    Observable<int> ping, pong;
    const Binding first([&] { pong.set(ping() + 1); });
    const Binding second([&] { ping.set(pong() + 1); });
    // Each binding changes what the other reads, so there is always one more to run; the call has
    // to return regardless.
    Binding::runPending();
    EXPECT_LT(ping(), 1000);
}

TEST(Task, HandsResultsAndErrorsToTheMainThread) {
    QStringList heard;
    const auto hear = [&](const QString& text) { heard.append(isMainThread() ? text : "wrong thread"); };
    TaskGroup tasks;
    tasks.add(Task::run([] { return QString(isMainThread() ? "wrong thread" : "result"); }, hear));
    tasks.add(Task::run([] { throw Error("error"); }, [] {}, [&](const auto& error) { hear(error.what()); }));
    ASSERT_TRUE(eventually([&] { return !tasks.isRunning(); }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre("result", "error"));
}

TEST(Task, DropsTheResultOfAnOwnerThatIsGoneButDeliversWhenFinished) {
    // Both tasks must be running before either is stopped, or the case could pass with work that
    // had not begun.
    std::latch begun(2);
    const auto untilStopped = [&](const std::stop_token& stop) {
        begun.count_down();
        while (!stop.stop_requested())
            std::this_thread::yield();
    };
    int delivered = 0;
    Task dropped = Task::run(untilStopped, [] { ADD_FAILURE(); });
    Task finished = Task::run(untilStopped, [&] { ++delivered; });
    begun.wait();
    dropped = {};
    // Delivers before it returns: the count is 1 although no events have been processed.
    finished.finishNow();
    EXPECT_EQ(delivered, 1);

    // Waits for the dropped task's work to end, so that a late result would be delivered by
    // processEvents and be caught.
    WorkQueue::shared().drain();
    processEvents();
    EXPECT_EQ(delivered, 1);
}

TEST(WorkQueue, ParallelForVisitsEachIndexOnceAndPassesAnErrorOn) {
    std::vector<int> visits(1000);
    // The increments need no lock as long as no index is visited twice; a repeated visit would
    // show as 2.
    parallelFor(visits.size(), [&](std::size_t index) { ++visits[index]; });
    EXPECT_THAT(visits, testing::Each(1));
    EXPECT_THROW(parallelFor(100, [](std::size_t) { throw Error("no"); }), Error);
}

TEST(Debouncer, WaitsForQuietAndAFlushRunsOnlyWhatIsPending) {
    ManualClock clock;
    int runs = 0;
    Debouncer debouncer(clock, Seconds(1), [&] { ++runs; });
    // The triggers are 0.9 seconds apart, so 2.7 seconds pass without one full second of quiet.
    // The further 0.1 completes it.
    for (int trigger = 0; trigger < 3; ++trigger) {
        debouncer.trigger();
        clock.advance(Seconds(0.9));
    }
    EXPECT_EQ(runs, 0);
    clock.advance(Seconds(0.1));
    EXPECT_EQ(runs, 1);

    debouncer.trigger();
    debouncer.flush();
    EXPECT_EQ(runs, 2);
    clock.advance(Seconds(1));
    debouncer.flush();
    EXPECT_EQ(runs, 2);
}

TEST(Timer, MayBeDestroyedByItsOwnCall) {
    auto timer = std::make_unique<Timer>();
    int ticks = 0;
    // The third tick destroys the timer while its function is still running, so the timer may not
    // touch itself after that call.
    timer->startRepeating(Seconds(0.001), [&] {
        if (++ticks == 3)
            timer.reset();
    });
    EXPECT_TRUE(eventually([&] { return !timer; }));
}

} // namespace
} // namespace ravo
