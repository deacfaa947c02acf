#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>

namespace ravo {

/// Asks for large pages behind a fresh buffer. Filling tens of megabytes is otherwise mostly a wait for page faults.
/// Only a hint, and none at all for a small buffer. Any thread.
inline void preferLargePages(void* buffer, std::size_t size) {
    constexpr std::size_t largePageSize = 2 << 20;
    if (std::align(largePageSize, largePageSize, buffer, size))
        ::madvise(buffer, size - size % largePageSize, MADV_HUGEPAGE);
}

} // namespace ravo
