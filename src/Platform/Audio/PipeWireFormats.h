#pragma once

#include "Platform/Audio/OutputDevices.h"

// Reads the audio formats that PipeWire nodes offer. Any thread.

struct spa_pod;

namespace ravo {

/// What one of a node's `Format` or `EnumFormat` parameters says. Where it offers a choice, the node's preference.
struct PipeWireFormat {
    std::vector<SampleRateRange> sampleRates;
    int sampleRate = 0;
    int channelCount = 0;
    int bitDepth = 0;
};

/// Nothing unless `parameter` describes uncompressed audio.
std::optional<PipeWireFormat> readPipeWireFormat(const spa_pod* parameter);

} // namespace ravo
