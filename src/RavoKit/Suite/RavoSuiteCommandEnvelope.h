#pragma once

#include "RavoKit/Suite/RavoSuiteApp.h"
#include "RavoKit/Suite/RavoSuiteCommandKind.h"
#include "RavoKit/Suite/WholeSecondDate.h"

// A command that one of the suite's apps leaves for another, as a value. Any thread.

namespace ravo {

/// One command from one app to another, as it lies in a command file.
struct RavoSuiteCommandEnvelope {
    Uuid id;
    WholeSecondDate timestamp;
    /// Whatever the sender says it is.
    RavoSuiteApp sourceApp{};
    RavoSuiteApp targetApp{};
    RavoSuiteCommandKind kind{};
    std::optional<std::int32_t> targetPID;
    std::optional<QString> targetName;
    std::optional<QString> payload;

    static constexpr auto jsonFields() {
        using Self = RavoSuiteCommandEnvelope;
        return std::tuple{
            jsonField("id", &Self::id),
            jsonField("timestamp", &Self::timestamp),
            jsonField("sourceApp", &Self::sourceApp),
            jsonField("targetApp", &Self::targetApp),
            jsonField("kind", &Self::kind),
            jsonField("targetPID", &Self::targetPID),
            jsonField("targetName", &Self::targetName),
            jsonField("payload", &Self::payload),
        };
    }
    friend bool operator==(const RavoSuiteCommandEnvelope&, const RavoSuiteCommandEnvelope&) = default;
};

/// Lower numbers mean init, a process group or every process.
inline constexpr std::int32_t lowestTargetPID = 2;

} // namespace ravo
