#include "Platform/Audio/Wakeup.h"

#include "Platform/Base/MainThread.h"

#include <QSocketNotifier>

#include <poll.h>
#include <sys/eventfd.h>

#include <system_error>

namespace ravo {

Wakeup::Wakeup() : m_descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!m_descriptor)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

Wakeup::Wakeup(std::function<void()> handler) : Wakeup() {
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor.number(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, handler = std::move(handler)] {
        clear();
        callGuarded(handler);
    });
}

Wakeup::~Wakeup() = default;

void Wakeup::signal() const noexcept {
    eventfd_write(m_descriptor.number(), 1);
}

void Wakeup::wait() const {
    pollfd request{.fd = m_descriptor.number(), .events = POLLIN, .revents = 0};
    poll(&request, 1, -1);
    clear();
}

void Wakeup::clear() const {
    eventfd_t count = 0;
    eventfd_read(m_descriptor.number(), &count);
}

} // namespace ravo
