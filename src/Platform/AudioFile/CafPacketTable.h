#pragma once

#include "Platform/Base/FilePath.h"

#include <cstdint>
#include <optional>

namespace ravo {

/// How a CAF file says that its decoded frames divide, in this order. FFmpeg passes on only their sum.
struct CafPacketTable {
    std::uint64_t primingFrames = 0;
    std::uint64_t validFrames = 0;
    std::uint64_t remainderFrames = 0;
};

/// Nothing for a file without one, as files of plain samples are, or one that cannot be read. Any thread.
std::optional<CafPacketTable> readCafPacketTable(const FilePath& path);

} // namespace ravo
