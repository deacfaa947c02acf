/*
 * Carries a signal into the event loop through an eventfd: the handler adds to its counter, and
 * the notifier wakes, drains it and calls quit. Signals that arrive together become one call.
 */
#include "Platform/Desktop/QuitSignals.h"

#include "Platform/Base/MainThread.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <atomic>
#include <csignal>

namespace ravo {
namespace {

std::atomic<int> eventDescriptor = -1;

void noteSignal(int) {
    // The handler can interrupt code that is about to check errno.
    const int interrupted = errno;
    ::eventfd_write(eventDescriptor, 1);
    errno = interrupted;
}

} // namespace

QuitSignals::QuitSignals() : m_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // Set before the handlers are installed, so they have somewhere to write.
    eventDescriptor = m_event.number();
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // Done before the member closes the descriptor, whose number may be reused.
    eventDescriptor = -1;
}

std::unique_ptr<QSocketNotifier> QuitSignals::listen(std::function<void()> quit) const {
    auto notifier = std::make_unique<QSocketNotifier>(m_event.number(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [quit = std::move(quit)] {
        eventfd_t count = 0;
        ::eventfd_read(eventDescriptor, &count);
        callGuarded(quit);
    });
    return notifier;
}

} // namespace ravo
