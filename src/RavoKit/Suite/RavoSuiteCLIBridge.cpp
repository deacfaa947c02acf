/*
 * Runs a sibling app's command-line tool and turns its exit code and output into a result with a
 * one-line summary. Commands arrive as an envelope, which is first translated into an app and
 * arguments, or with both given directly. Either way the call blocks in runExecutable, while a
 * second thread requests cancellation once the timeout has passed. Separate from this, an app can
 * broadcast that its data has changed.
 */
#include "RavoKit/Suite/RavoSuiteCLIBridge.h"

#include "Platform/Desktop/Broadcast.h"
#include "RavoKit/Localization/RavoText.h"
#include "RavoKit/System/RavoProcessRunner.h"

#include <condition_variable>
#include <thread>

namespace ravo::RavoSuiteCLIBridge {
namespace {

/// A thread rather than a timer, so that the limit also holds once the event loop has ended.
std::jthread startWatchdog(RavoProcessCancellation cancellation, Seconds timeout) {
    constexpr Seconds shortest{1};
    constexpr Seconds longest = std::chrono::years(100);
    // Zero or a negative timeout becomes one second. The upper limit keeps the deadline, which is
    // the current time plus the wait, from overflowing.
    const Seconds wait = std::min(longest, std::max(shortest, timeout));
    return std::jthread([cancellation, wait](const std::stop_token& dismissed) mutable {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // False means that the time ran out. A dismissal ends the wait early with true, and
        // nothing is cancelled.
        if (!std::condition_variable_any().wait_for(lock, dismissed, wait, [&] { return dismissed.stop_requested(); }))
            cancellation.request_stop();
    });
}

RavoSuiteCommandResult runExecutable(const FilePath& executable, const QStringList& arguments, Seconds timeout) {
    const QString name = executable.fileName().text();
    const RavoSuiteCommandTransport transport{RavoSuiteCommandTransport::cli, name};
    const RavoProcessCancellation cancellation;
    // Its destructor requests the stop and joins, so the thread ends before this function returns,
    // on the error path too.
    const std::jthread watchdog = startWatchdog(cancellation, timeout);
    try {
        const auto run = RavoProcessRunner::run(
            {executable, arguments}, {.captureFullStdout = true, .cancellation = cancellation.get_token()});
        const QString output = run.stdoutString().trimmed();
        const QString error = run.stderrString().trimmed();
        return {run.exitCode == 0, run.exitCode, output, error, transport,
            extractSummary(output, error, name, run.exitCode)};
    } catch (const Error& error) {
        // With no exit code to report, -1 stands in, and the error's description serves as both
        // error output and summary.
        return {false, -1, {}, errorDescription(error), transport, errorDescription(error)};
    }
}

} // namespace

std::optional<RavoSuiteCommandResult> runCLI(
    const RavoSuiteCommandEnvelope& envelope, const RavoSuiteToolOptions& options) {
    const auto call = invocation(envelope);
    const auto tool = call ? cliExecutableURL(call->targetApp, options.extraSearchDirectories) : std::nullopt;
    // A tool is looked for only if there is an invocation, so past this check both can be
    // dereferenced.
    if (!tool)
        return std::nullopt;
    return runExecutable(*tool, call->arguments, options.timeout);
}

RavoSuiteCommandResult runRawCLI(RavoSuiteApp app, const QStringList& arguments, const RavoSuiteToolOptions& options) {
    if (const auto tool = cliExecutableURL(app, options.extraSearchDirectories))
        return runExecutable(*tool, arguments, options.timeout);
    // 127 is what shells return for a command that is not found.
    return {.exitCode = 127,
        .standardError = rawValue(app) + " CLI binary not found.",
        .summary = ravoFormat("{} CLI is not installed.", "{} CLI aracı kurulu değil.", rawValue(app))};
}

QString extractSummary(
    const QString& standardOutput, const QString& standardError, const QString& binaryName, int exitCode) {
    const Json json = Json::parse(standardOutput.toUtf8()).value_or(Json());
    // Output of [1, 2, 3] from ravolens-cli reads "ravolens-cli: 3 item(s)".
    if (json.array())
        return formatText("{}: {} item(s)", binaryName, json.elements().size());
    // The first key with a text that is not empty wins: an empty "summary" gives way to "message".
    for (const char* key : {"summary", "message", "error"}) {
        if (const auto summary = nonEmpty(json[key].text().value_or("")))
            return *summary;
    }
    // Error output is used only after a failure. If it is empty then, standard output has to
    // explain.
    for (const QString& line : splitLines(exitCode != 0 && !standardError.isEmpty() ? standardError : standardOutput)) {
        if (const auto summary = nonEmpty(line.trimmed()))
            return *summary;
    }
    return exitCode != 0 ? formatText("{} exited with code {}.", binaryName, exitCode) : binaryName + " completed.";
}

QString dataChangedNotificationName(RavoSuiteApp app) {
    return "com.quenlo.suite.datachanged." + lowerCaseName(app);
}

void postDataChanged(RavoSuiteApp app) {
    postBroadcast(dataChangedNotificationName(app));
}

} // namespace ravo::RavoSuiteCLIBridge
