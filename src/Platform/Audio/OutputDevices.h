#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The sound server's outputs. Each call asks the server afresh and blocks until it has answered. Any thread.

namespace ravo {

/// Rates from `minimum` to `maximum` in Hz; one rate when they are equal.
struct SampleRateRange {
    double minimum = 0;
    double maximum = 0;
};

/// An output as the sound server describes it. What it does not state is empty or 0.
struct OutputDevice {
    std::uint32_t id = 0;
    /// PipeWire's properties of the node, over those of the card it belongs to.
    QHash<QString, QString> properties;
    std::vector<SampleRateRange> sampleRates;
    double currentSampleRate = 0;
    int channelCount = 0;
    int bitDepth = 0;
    bool isDefault = false;
};

/// In the server's order; empty without a server.
std::vector<OutputDevice> listOutputs();

/// PipeWire alone makes no output of the hardware and leads no stream to an output: its session manager does, and
/// keeps the store that names the default output.
enum class SoundServerState { absent, withoutSessionManager, ready };
SoundServerState soundServerState();

/// False when there is no such output or the server cannot be reached.
bool setDefaultOutput(std::uint32_t id);

/// The rate that the whole server has been told to run at, 0 when it is free to choose; nothing without a server.
std::optional<int> forcedSampleRate();
/// Sets that rate, which outlives this process. False when the server cannot be reached.
bool forceSampleRate(int rate);

} // namespace ravo
