#pragma once

#include "Platform/Base/WorkQueue.h"

#include <list>
#include <stop_token>

namespace ravo {

/// Work in the background whose result or error comes back to the main thread, unless the Task is gone by then.
/// Destroying one does not wait, so the work must own everything it uses. Main thread only.
class [[nodiscard]] Task {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task other) noexcept;
    ~Task() { cancel(); }

    /// `work` may take a std::stop_token. `done` takes what `work` returns.
    template <typename Work, typename Done>
    static Task run(Work work, Done done, ErrorHandler failed = {}, WorkQueue& queue = WorkQueue::shared()) {
        auto job = [work = std::move(work)](const std::stop_token& stop) mutable {
            if constexpr (std::is_invocable_v<Work&, std::stop_token>)
                return work(stop);
            else
                return work();
        };
        using Result = decltype(job({}));
        if constexpr (std::is_void_v<Result>) {
            return {std::move(job), std::move(done), std::move(failed), queue};
        } else {
            const auto result = std::make_shared<std::unique_ptr<Result>>();
            return {[result, job = std::move(job)](
                        const std::stop_token& stop) mutable { *result = std::make_unique<Result>(job(stop)); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); }, std::move(failed), queue};
        }
    }

    /// Until the result has been handed over or dropped.
    bool isRunning() const;
    /// Asks the work to stop, and drops its result. Work that has not begun never does.
    void cancel();
    /// Asks the work to stop, waits for it, and hands its result over before returning.
    void finishNow();

private:
    struct State;

    Task(std::function<void(const std::stop_token&)> work, std::function<void()> done, ErrorHandler failed,
        WorkQueue& queue);

    std::shared_ptr<State> m_state;
};

/// Owns any number of tasks that run side by side. Main thread only.
class TaskGroup {
public:
    void add(Task task);
    bool isRunning() const;
    void cancel() { m_tasks.clear(); }
    void finishNow();

private:
    std::list<Task> m_tasks;
};

} // namespace ravo
