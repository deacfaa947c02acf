#include "Platform/Base/WorkQueue.h"

#include "Platform/Base/MainThread.h"

#include <QThreadPool>

#include <mutex>
#include <thread>

namespace ravo {

WorkQueue::WorkQueue(int threadCount, Order order) : m_pool(std::make_unique<QThreadPool>()), m_order(order) {
    m_pool->setMaxThreadCount(threadCount);
}

WorkQueue::~WorkQueue() = default;

WorkQueue& WorkQueue::shared() {
    // Jobs wait on disks as often as they compute, so a long scan must not starve the others on a small machine.
    static WorkQueue queue(std::max(8, QThread::idealThreadCount()));
    return queue;
}

void WorkQueue::add(std::function<void()> job) {
    const int priority = m_order == Order::NewestFirst ? ++m_addedCount : 0;
    m_pool->start([job = std::move(job)] { callGuarded(job); }, priority);
}

void WorkQueue::drain() {
    m_pool->waitForDone();
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    std::atomic<std::size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                body(index);
        } catch (...) {
            next = count;
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };

    // Threads of its own, since a job of the shared pool that waited for that pool could wait for ever.
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min<std::size_t>(count, QThread::idealThreadCount()))
        others.emplace_back(work);
    work();
    others.clear();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace ravo
