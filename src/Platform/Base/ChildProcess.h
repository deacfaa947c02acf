#pragma once

#include "Platform/Base/Date.h"
#include "Platform/Base/FilePath.h"

#include <QStringList>

#include <functional>
#include <map>
#include <stop_token>

namespace ravo {

struct ChildCommand {
    FilePath executable;
    QStringList arguments;
    std::optional<FilePath> workingDirectory;
    /// Added to our own environment.
    std::map<QString, QString> environment;
};

enum class ChildStream { Output, Error };

/// Runs a program without a shell and with empty input, hands its output to `received` as it comes, and returns
/// its exit status or the number of the signal that ended it. A stop request asks it to end; if it has not after
/// `grace`, it is killed. Throws FileError if it cannot be started. Blocks; any thread.
int runChildProcess(const ChildCommand& command, const std::function<void(ChildStream, QByteArrayView)>& received,
    const std::stop_token& stop, Seconds grace);

} // namespace ravo
