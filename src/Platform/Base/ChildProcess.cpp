/*
 * Starts a program with posix_spawn, its output and error streams tied to two pipes, and loops
 * until it has ended. Each round handles a stop request, waits briefly for output, asks whether
 * the child has ended and then hands over what the pipes hold. All of it runs on the calling
 * thread, `received` included, so a slow receiver also delays the reaction to a stop.
 */
#include "Platform/Base/ChildProcess.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Files.h"

#include <QScopeGuard>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace ravo {
namespace {

/// A list of texts in the form that exec takes.
std::vector<char*> pointersTo(QByteArrayList& texts) {
    std::vector<char*> pointers;
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

QByteArrayList environmentWith(const std::map<QString, QString>& additions) {
    QByteArrayList entries;
    for (char** entry = environ; *entry; ++entry) {
        // An inherited entry gives way to an addition of the same name, so no name that is added
        // appears twice.
        if (!additions.contains(QString::fromUtf8(*entry).section(u'=', 0, 0)))
            entries.append(*entry);
    }
    for (const auto& [name, value] : additions)
        entries.append((name + u'=' + value).toUtf8());
    return entries;
}

pid_t spawn(const ChildCommand& command, const Descriptor& output, const Descriptor& error) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    const auto release = qScopeGuard([&] {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    });

    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates lose the close-on-exec flag that the pipes carry, so the child keeps these
    // and not the original ends.
    posix_spawn_file_actions_adddup2(&actions, output.number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.number(), STDERR_FILENO);
    if (command.workingDirectory)
        posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory->c_str());

    // The child is not to inherit the signals that we block or ignore.
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The child changes its directory before it executes the file, so a relative path would be
    // looked up in the wrong place.
    const FilePath executable = command.executable.isAbsolute() ? command.executable : absolutePath(command.executable);
    QByteArrayList arguments{executable.bytes()};
    for (const QString& argument : command.arguments)
        arguments.append(argument.toUtf8());
    QByteArrayList environment = environmentWith(command.environment);

    pid_t child = 0;
    // posix_spawn returns its error code and need not set errno, so the code is passed on
    // explicitly.
    if (const int code = posix_spawn(&child, executable.c_str(), &actions, &attributes, pointersTo(arguments).data(),
            pointersTo(environment).data()))
        throw FileError("started", executable, code);
    return child;
}

/// One of the child's output streams.
struct Pipe {
    ChildStream stream;
    Descriptor readEnd;
    Descriptor writeEnd;

    Pipe(ChildStream stream, const FilePath& executable) : stream(stream) {
        int ends[2];
        // Close-on-exec keeps the ends out of programs that other threads start meanwhile; a stray
        // write end would keep the pipe open.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw FileError("started", executable);
        readEnd = Descriptor(ends[0]);
        writeEnd = Descriptor(ends[1]);
    }

    /// Never waits: a grandchild may hold the pipe open long after the child has gone.
    QByteArray takeAvailable() const {
        int size = 0;
        if (::ioctl(readEnd.number(), FIONREAD, &size) != 0 || size == 0)
            return {};
        QByteArray bytes(size, Qt::Uninitialized);
        bytes.truncate(std::max<ssize_t>(::read(readEnd.number(), bytes.data(), size), 0));
        return bytes;
    }
};

void waitForOutput(std::array<Pipe, 2>& pipes) {
    // Also the longest that a quiet child's end or a stop request goes unnoticed here.
    constexpr int milliseconds = 10;
    pollfd watched[] = {{pipes[0].readEnd.number(), POLLIN}, {pipes[1].readEnd.number(), POLLIN}};
    ::poll(watched, 2, milliseconds);
    for (std::size_t index = 0; index < pipes.size(); ++index) {
        // Hung up and nothing else means that the pipe is empty as well; with POLLIN set there are
        // still bytes to take. An end left open would make poll return at once in every round.
        if (watched[index].revents == POLLHUP)
            pipes[index].readEnd = Descriptor();
    }
}

} // namespace

int runChildProcess(const ChildCommand& command, const std::function<void(ChildStream, QByteArrayView)>& received,
    const std::stop_token& stop, Seconds grace) {
    std::array pipes{Pipe(ChildStream::Output, command.executable), Pipe(ChildStream::Error, command.executable)};
    const pid_t child = spawn(command, pipes[0].writeEnd, pipes[1].writeEnd);
    // Our own copies of the write ends have to go, or the pipes would never report a hang-up.
    for (Pipe& pipe : pipes)
        pipe.writeEnd = Descriptor();

    int status = 0;
    bool hasEnded = false;
    // Takes effect when `received` or something else in the loop throws. Once the child has been
    // waited for, its number may belong to another process and must not be signalled.
    const auto leaveNoOrphan = qScopeGuard([&] {
        if (!hasEnded && ::kill(child, SIGKILL) == 0)
            ::waitpid(child, nullptr, 0);
    });

    std::optional<Seconds> killTime;
    while (!hasEnded) {
        const Seconds now = Clock::system().monotonic();
        // SIGTERM is sent once, as killTime is set from then on. With a grace of 2 seconds and a
        // stop seen at 100, SIGKILL follows from 102 on.
        if (stop.stop_requested() && !killTime) {
            ::kill(child, SIGTERM);
            killTime = now + grace;
        } else if (killTime && now >= *killTime) {
            ::kill(child, SIGKILL);
        }
        waitForOutput(pipes);
        // Asked before the pipes are emptied: what the child wrote before its end is then already
        // in them, and the last round still delivers it.
        hasEnded = ::waitpid(child, &status, WNOHANG) != 0;
        for (const Pipe& pipe : pipes) {
            if (const QByteArray bytes = pipe.takeAvailable(); !bytes.isEmpty())
                received(pipe.stream, bytes);
        }
    }
    // A child that exits with 3 gives 3, and one ended by SIGKILL gives 9.
    return WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace ravo
