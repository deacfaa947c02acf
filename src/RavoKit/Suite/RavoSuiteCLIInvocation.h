#pragma once

#include "RavoKit/Suite/RavoSuiteCommandEnvelope.h"

namespace ravo {

/// Whose tool carries a command out, and with which arguments. No shell is involved.
struct RavoSuiteCLIInvocation {
    RavoSuiteApp targetApp{};
    QStringList arguments;

    friend bool operator==(const RavoSuiteCLIInvocation&, const RavoSuiteCLIInvocation&) = default;
};

namespace RavoSuiteCLIBridge {

/// None if no tool knows the kind, if an operand is missing, or if the tool could take one for an option.
/// The tool follows from the kind, whatever the envelope's target. Any thread.
std::optional<RavoSuiteCLIInvocation> invocation(const RavoSuiteCommandEnvelope& envelope);

} // namespace RavoSuiteCLIBridge
} // namespace ravo
