#pragma once

#include <QString>

// How a command between the suite's apps went, as a value. Any thread.

namespace ravo {

/// The road that a command took.
struct RavoSuiteCommandTransport {
    enum Road { cli, liveDaemonSilentIPC, guiLaunch, unavailable };

    Road road = unavailable;
    /// The tool's file name, on the road `cli`.
    QString binaryName;

    friend bool operator==(const RavoSuiteCommandTransport&, const RavoSuiteCommandTransport&) = default;
};

/// How a command went, as far as its sender can know.
struct RavoSuiteCommandResult {
    bool succeeded = false;
    /// The tool's, or else: 0 delivered, 1 not delivered, 2 invalid process, 127 neither tool nor running app,
    /// -1 the tool could not start or was stopped.
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    RavoSuiteCommandTransport transport;
    /// One line for the user.
    QString summary;

    friend bool operator==(const RavoSuiteCommandResult&, const RavoSuiteCommandResult&) = default;
};

} // namespace ravo
