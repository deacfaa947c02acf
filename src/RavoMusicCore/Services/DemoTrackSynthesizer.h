#pragma once

#include "Platform/Base/FilePath.h"

namespace ravo::DemoTrackSynthesizer {

/// Writes the 14-second, 96 kHz, 24-bit reference track and its lyrics into `folder`, which is made if need be, and
/// returns the track's path. Throws FileError unless the audio was written whole. Blocks; any thread.
FilePath generateSampleHiResWAV(const FilePath& folder);

} // namespace ravo::DemoTrackSynthesizer
