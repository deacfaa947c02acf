/*
 * Carries the terminator's counts, the names of hung apps and the state of its focus profile as a
 * plain record stored as JSON, with no limits of its own on the values.
 */
#pragma once

#include "RavoKit/Suite/Status/LiveRecord.h"

// The live status file of the process terminator. Any thread.

namespace ravo {

/// What the process terminator has found.
struct RavoReaperLiveStatus {
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    std::int64_t totalProcessCount = 0;
    // Stored apart from unresponsiveAppNames; nothing here derives one from the other, so the
    // publisher sets both.
    std::int64_t unresponsiveCount = 0;
    std::int64_t problematicCount = 0;
    QStringList unresponsiveAppNames;
    std::int64_t memoryLeakCount = 0;
    std::vector<std::int32_t> autoFrozenPIDs;
    // Empty when no profile is active.
    std::optional<QString> activeFocusProfileName;
    std::int64_t reclaimedFocusBytes = 0;
    std::int64_t listeningPortCount = 0;

    static constexpr auto jsonFields() {
        using Self = RavoReaperLiveStatus;
        return std::tuple{
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonField("totalProcessCount", &Self::totalProcessCount),
            jsonField("unresponsiveCount", &Self::unresponsiveCount),
            jsonField("problematicCount", &Self::problematicCount),
            jsonField("unresponsiveAppNames", &Self::unresponsiveAppNames),
            jsonField("memoryLeakCount", &Self::memoryLeakCount),
            jsonField("autoFrozenPIDs", &Self::autoFrozenPIDs),
            jsonField("activeFocusProfileName", &Self::activeFocusProfileName),
            jsonField("reclaimedFocusBytes", &Self::reclaimedFocusBytes),
            jsonField("listeningPortCount", &Self::listeningPortCount),
        };
    }
    // Compares the timestamp and the process number too, so the same findings with another
    // timestamp count as different.
    friend bool operator==(const RavoReaperLiveStatus&, const RavoReaperLiveStatus&) = default;
};

} // namespace ravo
