/*
 * Hands functions to the main event loop and reports the exceptions they throw.
 */
#include "Platform/Base/MainThread.h"

#include <QCoreApplication>

#include <unistd.h>

namespace ravo {

bool isMainThread() {
    // On Linux the first thread's ID is that of the process.
    return ::gettid() == ::getpid();
}

void postToMainThread(std::function<void()> function) {
    // Without an application there is no loop, and the function is dropped.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        auto call = [function = std::move(function)] { callGuarded(function); };
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
    }
}

void callGuarded(const std::function<void()>& function) noexcept {
    try {
        function();
    } catch (const std::exception& error) {
        qCritical("Unhandled error: %s", error.what());
    }
}

} // namespace ravo
