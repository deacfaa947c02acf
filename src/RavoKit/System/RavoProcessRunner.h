#pragma once

#include "Platform/Base/ChildProcess.h"
#include "Platform/Base/Error.h"

namespace ravo {

struct RavoProcessResult {
    /// The exit status, or the number of the signal that ended the child.
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;

    QString stdoutString() const { return QString::fromUtf8(standardOutput); }
    QString stderrString() const { return QString::fromUtf8(standardError); }
};

class RavoProcessError : public Error {
public:
    enum class Kind { binaryNotFound, nonZeroExit, cancelled };

    static RavoProcessError binaryNotFound(const QString& name);
    static RavoProcessError nonZeroExit(int code, const QString& standardError);
    static RavoProcessError cancelled();

    Kind kind() const { return m_kind; }

private:
    RavoProcessError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

/// Lets another thread end a run. Its token goes into the run's options.
using RavoProcessCancellation = std::stop_source;

struct RavoProcessOptions {
    /// Otherwise only the last 32 KiB are kept, as they always are of standard error.
    bool captureFullStdout = false;
    std::stop_token cancellation;
    /// Gets both streams as they arrive, on the thread of the run. What is not UTF-8 is left out.
    std::function<void(const QString&)> onOutput;
};

namespace RavoProcessRunner {

/// Runs a program to its end, whatever its exit status. Throws FileError if it cannot be started, and
/// RavoProcessError::cancelled once it has gone after a cancellation. Blocks; any thread.
RavoProcessResult run(const ChildCommand& command, const RavoProcessOptions& options = {});

} // namespace RavoProcessRunner
} // namespace ravo
