#pragma once

#include <functional>

namespace ravo {

bool isMainThread();

/// Runs the function in a later turn of the main event loop. Any thread.
void postToMainThread(std::function<void()> function);

/// For code that the event loop or a C library calls: an exception is reported instead of being thrown at them.
void callGuarded(const std::function<void()>& function) noexcept;

} // namespace ravo
