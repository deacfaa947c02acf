/*
 * Carries load, temperature, fan, power and health readings as a record stored as JSON, and picks
 * one temperature to stand for the machine. It sets no limits on the values.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

// The live status file of the sensors monitor. Any thread.

namespace ravo {

/// The readings of the sensors monitor.
struct RavoSensorsLiveStatus {
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    double cpuTotalPercent = 0;
    double gpuTotalPercent = 0;
    double memoryUsedPercent = 0;
    std::int64_t swapUsedBytes = 0;
    // The optional readings are empty when there is no value, which keeps a missing sensor apart
    // from a true 0.
    std::optional<double> cpuTempCelsius;
    std::optional<double> gpuTempCelsius;
    std::optional<double> socTempCelsius;
    std::optional<std::int64_t> fanMaxRPM;
    std::optional<double> systemWatts;
    std::int64_t healthScore = 0;
    QString thermalState;
    std::optional<std::int64_t> nvmeHealthPercent;

    // Takes the first reading present in the order CPU, SoC, GPU, not the highest: without a CPU
    // reading, 61 for the SoC and 70 for the GPU give 61. Presence decides, so a CPU reading of 0
    // still wins. Empty only if all three are.
    std::optional<double> headlineTempCelsius() const {
        if (cpuTempCelsius)
            return cpuTempCelsius;
        return socTempCelsius ? socTempCelsius : gpuTempCelsius;
    }

    static constexpr auto jsonFields() {
        using Self = RavoSensorsLiveStatus;
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonField("cpuTotalPercent", &Self::cpuTotalPercent),
            jsonField("gpuTotalPercent", &Self::gpuTotalPercent),
            jsonField("memoryUsedPercent", &Self::memoryUsedPercent),
            jsonField("swapUsedBytes", &Self::swapUsedBytes),
            jsonField("cpuTempCelsius", &Self::cpuTempCelsius),
            jsonField("gpuTempCelsius", &Self::gpuTempCelsius),
            jsonField("socTempCelsius", &Self::socTempCelsius),
            jsonField("fanMaxRPM", &Self::fanMaxRPM),
            jsonField("systemWatts", &Self::systemWatts),
            jsonField("healthScore", &Self::healthScore),
            jsonField("thermalState", &Self::thermalState),
            jsonField("nvmeHealthPercent", &Self::nvmeHealthPercent),
        };
    }
    friend bool operator==(const RavoSensorsLiveStatus&, const RavoSensorsLiveStatus&) = default;
};

} // namespace ravo
