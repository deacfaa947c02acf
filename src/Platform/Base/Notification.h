#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ravo {

/// Keeps an observer registered for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// An event inside the process. Observers are called at once, on the thread that posts. Any thread.
template <typename... Arguments>
class Notification {
public:
    using Observer = std::function<void(Arguments...)>;

    [[nodiscard]] Subscription observe(Observer observer) {
        const auto subscription = std::make_shared<Observer>(std::move(observer));
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_observers, [](const auto& entry) { return entry.expired(); });
        m_observers.push_back(subscription);
        return subscription;
    }

    void post(const Arguments&... arguments) const {
        for (const auto& entry : observers()) {
            if (const auto observer = entry.lock())
                (*observer)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Observer>> observers() const {
        const std::lock_guard lock(m_mutex);
        return m_observers;
    }

    mutable std::mutex m_mutex;
    std::vector<std::weak_ptr<Observer>> m_observers;
};

} // namespace ravo
