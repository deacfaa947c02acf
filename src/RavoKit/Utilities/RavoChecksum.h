#pragma once

#include "Platform/Base/FilePath.h"

#include <stop_token>

/// SHA-256 digests of files, as lower-case hex. Both throw FileError. Any thread.
namespace ravo::RavoChecksum {

/// Of the whole file. A stop request ends it with ECANCELED.
QString sha256(const FilePath& path, std::int64_t chunkSize, const std::stop_token& stop = {});

/// Of the size, the head and the tail only: cheap, and good for telling files apart but not for calling them equal.
QString partialFingerprint(const FilePath& path, std::int64_t sampleBytes);

} // namespace ravo::RavoChecksum
