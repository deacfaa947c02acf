#pragma once

#include <malloc.h>

namespace ravo {

/// Sets the allocator up for a process that holds a large library. Call it first thing, before there are threads.
inline void tuneAllocator() {
    // Once the library's file has been read, it would otherwise keep every large block it is given back.
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // It would otherwise shrink and regrow a thread's heap for every run of that file, while all other threads wait.
    ::mallopt(M_TRIM_THRESHOLD, 512 * 1024);
}

} // namespace ravo
