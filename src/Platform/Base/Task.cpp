/*
 * Runs work on a queue and hands its outcome back on the main thread. A Task and its queued job
 * share one State: the job fulfils the promise, then posts a delivery that takes the handlers out
 * and calls one. Cancelling clears the handlers, so a delivery already posted finds nothing to do.
 */
#include "Platform/Base/Task.h"

#include "Platform/Base/MainThread.h"

#include <algorithm>
#include <future>
#include <utility>

namespace ravo {

struct Task::State {
    // The main thread's alone, so that what they hold is also released there.
    std::function<void()> done;
    ErrorHandler failed;

    std::stop_source stop;
    std::atomic<bool> isCancelled = false;
    std::promise<void> promise;
    std::future<void> outcome = promise.get_future();

    // Taking both handlers out first makes a second delivery a no-op, such as the posted one after
    // finishNow(), and isRunning() is already false inside a handler. Errors thrown by onDone do
    // not reach onFailed, since it runs outside the try block.
    void deliver() {
        const auto onDone = std::exchange(done, nullptr);
        const auto onFailed = std::exchange(failed, nullptr);
        if (!onDone)
            return;
        try {
            outcome.get();
        } catch (const std::exception& error) {
            if (!onFailed)
                throw;
            onFailed(error);
            return;
        }
        onDone();
    }
};

Task::Task(
    std::function<void(const std::stop_token&)> work, std::function<void()> done, ErrorHandler failed, WorkQueue& queue)
    : m_state(std::make_shared<State>()) {
    m_state->done = std::move(done);
    m_state->failed = std::move(failed);
    queue.add([state = m_state, work = std::move(work)] {
        // Only work that has not begun is skipped here; once past this check, a cancel reaches it
        // through the stop token alone.
        if (state->isCancelled)
            return;
        try {
            work(state->stop.get_token());
            state->promise.set_value();
        } catch (...) {
            state->promise.set_exception(std::current_exception());
        }
        postToMainThread([state] { state->deliver(); });
    });
}

// The former state leaves in `other`, whose destructor cancels it.
Task& Task::operator=(Task other) noexcept {
    m_state.swap(other.m_state);
    return *this;
}

bool Task::isRunning() const {
    return m_state && m_state->done;
}

void Task::cancel() {
    if (const auto state = std::exchange(m_state, nullptr)) {
        state->isCancelled = true;
        state->stop.request_stop();
        state->done = nullptr;
        state->failed = nullptr;
    }
}

void Task::finishNow() {
    // The local copy keeps the state alive if a handler destroys or reassigns this Task. The work
    // still runs if it was waiting in the queue, but with a stop already requested.
    if (const auto state = m_state) {
        state->stop.request_stop();
        callGuarded([&] { state->deliver(); });
    }
}

void TaskGroup::add(Task task) {
    m_tasks.remove_if([](const Task& entry) { return !entry.isRunning(); });
    m_tasks.push_back(std::move(task));
}

bool TaskGroup::isRunning() const {
    return std::ranges::any_of(m_tasks, &Task::isRunning);
}

void TaskGroup::finishNow() {
    // A result handler may add another task.
    while (!m_tasks.empty()) {
        // Taken off the list before its handler runs, so the handler may change the list freely.
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task.finishNow();
    }
}

} // namespace ravo
