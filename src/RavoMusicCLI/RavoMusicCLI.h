#pragma once

#include <QByteArrayList>

/// The front end of the command-line tool: from arguments to what is printed. Main thread only.
namespace ravo::RavoMusicCLI {

struct Outcome {
    QByteArray standardOutput;
    QByteArray standardError;
    int exitStatus = 0;
};

/// `arguments` are the process's, without the program name.
Outcome run(QByteArrayList arguments);

} // namespace ravo::RavoMusicCLI
