#pragma once

// Carries headless commands out through the sibling apps' command-line tools. Any thread.

#include "RavoKit/Suite/RavoSuiteCLIInvocation.h"
#include "RavoKit/Suite/RavoSuiteCommandResult.h"

namespace ravo {

struct RavoSuiteToolOptions {
    /// Searched before all other places.
    std::vector<FilePath> extraSearchDirectories;
    /// A tool gets at least one second.
    Seconds timeout{45};
};

namespace RavoSuiteCLIBridge {

/// None if the command has no invocation or its tool is missing. Blocks until the tool has ended.
std::optional<RavoSuiteCommandResult> runCLI(
    const RavoSuiteCommandEnvelope& envelope, const RavoSuiteToolOptions& options = {});

/// Runs an app's tool with the caller's own arguments. Blocks until it has ended.
RavoSuiteCommandResult runRawCLI(
    RavoSuiteApp app, const QStringList& arguments, const RavoSuiteToolOptions& options = {});

/// The one line that tells the user what a tool did.
QString extractSummary(
    const QString& standardOutput, const QString& standardError, const QString& binaryName, int exitCode);

QString dataChangedNotificationName(RavoSuiteApp app);
void postDataChanged(RavoSuiteApp app);

} // namespace RavoSuiteCLIBridge
} // namespace ravo
