#pragma once

#include "Platform/Base/Error.h"
#include "Platform/Base/FilePath.h"
#include "Platform/Base/Json.h"

#include <QStringList>

// The tool's commands. Scripts read what they report, so every word and key is fixed. Any thread.

namespace ravo::RavoMusicCLI {

/// Ends a command with a message instead of a report.
class CommandError : public Error {
public:
    using Error::Error;
};

/// A command's result in both of its forms.
struct Report {
    /// False gives exit status 1.
    bool isOk = true;
    QString summary;
    /// The text form.
    QStringList lines;
    /// The JSON form, to which the front end adds "ok" and "summary".
    Json::Object fields;
};

/// The argument after the command, as it was typed.
using FileArgument = std::optional<FilePath>;

Report versionCommand(const FileArgument&);
Report dacsCommand(const FileArgument&);
Report libraryCommand(const FileArgument&);
Report inspectCommand(const FileArgument& file);
Report parseCueCommand(const FileArgument& file);
Report doctorCommand(const FileArgument& file);

} // namespace ravo::RavoMusicCLI
