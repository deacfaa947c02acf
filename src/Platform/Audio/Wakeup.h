#pragma once

#include "Platform/Base/File.h"

#include <functional>
#include <memory>

class QSocketNotifier;

namespace ravo {

/// Lets any thread, the real-time one included, rouse one other thread. Signals that pile up count as one.
class Wakeup {
public:
    /// For a worker that sleeps in wait().
    Wakeup();
    /// For the calling thread's event loop, which runs `handler` after each signal.
    explicit Wakeup(std::function<void()> handler);
    ~Wakeup();

    /// Never blocks, locks or allocates.
    void signal() const noexcept;
    void wait() const;

private:
    void clear() const;

    Descriptor m_descriptor;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace ravo
