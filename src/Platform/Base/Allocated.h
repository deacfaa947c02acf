#pragma once

#include <cstdlib>
#include <memory>

// Ownership of what a C library has allocated. Any thread.

namespace ravo {

/// Takes over something that a C library has allocated with malloc.
template <typename Value>
auto owned(Value* value) {
    return std::unique_ptr<Value, void (*)(void*)>(value, std::free);
}

} // namespace ravo
