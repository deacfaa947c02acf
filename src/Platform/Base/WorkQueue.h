#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

class QThreadPool;

namespace ravo {

/// Runs jobs on a bounded number of threads. With one thread it is a serial queue. Any thread.
class WorkQueue {
public:
    enum class Order { OldestFirst, NewestFirst };

    explicit WorkQueue(int threadCount = 1, Order order = Order::OldestFirst);
    /// Waits for the jobs that were added.
    ~WorkQueue();

    /// The pool for general background work. A program drains it before it leaves main().
    static WorkQueue& shared();

    void add(std::function<void()> job);
    /// Returns once no job is waiting or running.
    void drain();

private:
    std::unique_ptr<QThreadPool> m_pool;
    Order m_order;
    std::atomic<int> m_addedCount = 0;
};

/// Calls `body` for each index below `count` on all cores, and waits. The first exception is thrown at the caller.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

} // namespace ravo
