#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

#include <QProcess>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <list>
#include <optional>
#include <ranges>

namespace ravo {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* scripts[] = {"scripts/common.sh", "scripts/run"};

/// Lets every user enter the folders and read the files below `folder`, and run those that its owner may run, whatever
/// the umask or the modes of what they were copied from. Links, and what they point to, stay as they are.
void openToEveryone(const FilePath& folder) {
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::directory_entry& entry) {
        const bool runs =
            entry.is_directory() || (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
        return fs::perms(runs ? 0755 : 0644);
    };
    fs::permissions(folder.c_str(), fs::perms(0755));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.c_str())) {
        if (!entry.is_symlink())
            fs::permissions(entry.path(), modeOf(entry));
    }
}

/// The project's scripts in a tree of their own, beside a package list and a build folder that the test makes: its
/// build file knows the two programs, which are this build's, so that scripts/run goes straight to its services.
/// The scripts are copies of those in `clone`, so that another user may run them wherever the clone is, and the tree's
/// folder has a name that a shell would split.
class ScriptTree {
public:
    explicit ScriptTree(const QByteArray& packages, const FilePath& clone = sourceFile("")) {
        for (const char* script : scripts) {
            createDirectories((m_root / script).parent());
            std::filesystem::copy_file((clone / script).c_str(), (m_root / script).c_str());
        }
        m_folder.write(name / "packaging/packages.txt", packages);
        m_folder.write(name / "build/release/build.ninja", "build bin/RavoMusic: phony\nbuild bin/ravomusic: phony\n");
        for (const char* program : {"RavoMusic", "ravomusic"}) {
            createDirectories(m_root / "build/release/bin");
            std::filesystem::create_symlink(
                builtProgram(program).c_str(), (m_root / "build/release/bin" / program).c_str());
        }
        openToEveryone(m_folder.path());
    }

    FilePath run() const { return m_root / "scripts/run"; }
    const FilePath& folder() const { return m_root; }
    /// A shell script in the place of the player or the tool.
    void replaceProgram(const char* program, const QByteArray& script) const {
        removeFile(m_root / "build/release/bin" / program);
        std::filesystem::permissions(
            m_folder.writeScript(name / "build/release/bin" / program, script).c_str(), std::filesystem::perms(0755));
    }

private:
    static inline const FilePath name = "my clone";
    TemporaryFolder m_folder;
    const FilePath m_root = m_folder / name;
};

/// The processes of a session, less its leader.
std::vector<pid_t> processesOfSession(pid_t session) {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const QByteArray name = QByteArray::fromStdString(entry.path().filename().string());
        bool isProcess = false;
        const pid_t process = name.toInt(&isProcess);
        if (!isProcess || process == session)
            continue;
        // The fields after the name, which is in brackets: state, parent, group, session.
        const QByteArray status = tryReadFile(FilePath(entry.path().c_str()) / "stat").value_or("");
        const QList<QByteArray> fields = status.mid(status.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 3 && fields[3].toInt() == session && fields[0] != "Z")
            found.push_back(process);
    }
    return found;
}

/// Whether the process has its own handler for the signal: the player, once it can quit in order.
bool catches(pid_t process, int signalNumber) {
    const QByteArray status = tryReadFile(FilePath(formatText("/proc/{}/status", process))).value_or("");
    const QByteArray mask = status.mid(status.indexOf("SigCgt:") + 7).trimmed().left(16);
    return status.contains("SigCgt:") && (mask.toULongLong(nullptr, 16) >> (signalNumber - 1) & 1) != 0;
}

/// Ends whatever the session of a script that the test started left.
void endSession(pid_t session) {
    if (session <= 1)
        return;
    for (const pid_t process : processesOfSession(session))
        ::kill(process, SIGKILL);
}

/// A search path with every command of the system but sudo.
class CommandsButSudo {
public:
    CommandsButSudo() {
        for (const auto& entry : std::filesystem::directory_iterator("/usr/bin")) {
            if (entry.path().filename() != "sudo")
                std::filesystem::create_symlink(
                    entry.path(), (m_folder / FilePath(entry.path().filename().c_str())).c_str());
        }
        std::filesystem::permissions(m_folder.path().c_str(), std::filesystem::perms(0755));
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", m_folder.path().text());
        return environment;
    }

private:
    TemporaryFolder m_folder;
};

/// Starts a script as a user who may not use sudo: as itself, or, as root, as nobody.
void startAsAUser(QProcess& process, const FilePath& script, const QStringList& arguments = {}) {
    QStringList command = QStringList{script.text()} + arguments;
    if (::geteuid() == 0)
        command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command;
    process.start(command.takeFirst(), command);
}

/// Gives the folder and all it holds, links too, to the user that startAsAUser runs scripts as.
void giveToThatUser(const FilePath& folder) {
    if (::geteuid() != 0)
        return;
    EXPECT_EQ(::lchown(folder.c_str(), 65534, 65534), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.c_str()))
        EXPECT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
}

bool isPlayer(pid_t process) {
    std::error_code gone;
    const auto program = std::filesystem::read_symlink(formatText("/proc/{}/exe", process).toStdString(), gone);
    return program.filename() == "RavoMusic";
}

TEST(Scripts, StoppingAScriptStopsTheCommandItWaitsFor) {
    const TemporaryFolder folder;
    const FilePath childFile = folder / "child";
    QProcess script;
    // As a build runs under scripts/run: stoppable is what its build and configure steps use.
    script.start("bash",
        {"-c", "source \"$0\"; stoppable sh -c 'echo $$ >\"$0\"; exec sleep 300' \"$1\"",
            sourceFile("scripts/common.sh").text(), childFile.text()});
    ASSERT_TRUE(script.waitForStarted());
    ASSERT_TRUE(eventually([&] { return tryReadFile(childFile).value_or("").endsWith('\n'); }));
    const QByteArray child = readFile(childFile).trimmed();

    ::kill(pid_t(script.processId()), SIGTERM);
    ASSERT_TRUE(script.waitForFinished(30'000));
    EXPECT_EQ(script.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(fileExists(FilePath("/proc") / FilePath(child)));
}

TEST(Scripts, FindTheirCloneThoughTheShellLooksForFoldersElsewhere) {
    // As for a user who exports CDPATH to reach the clones under ~/src by name, where one has a folder scripts too.
    const TemporaryFolder elsewhere;
    createDirectories(elsewhere / "scripts");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CDPATH", elsewhere.path().text() + ":.");
    QProcess script;
    script.setProcessEnvironment(environment);
    script.setWorkingDirectory(sourceFile("").text());
    script.start("bash", {"-c", "source scripts/common.sh; printf %s \"$root\""});
    ASSERT_TRUE(script.waitForFinished(30'000));
    EXPECT_EQ(script.readAllStandardOutput(), resolvedPath(sourceFile("")).value().bytes());
}

TEST(Scripts, ThePrivateDesktopSaysWhichServiceExited) {
    const TemporaryFolder folder;
    folder.writeScript("wireplumber", "echo 'no bus for me' >&2; exit 70");
    QProcess desktop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", folder.path().text() + ':' + environment.value("PATH"));
    desktop.setProcessEnvironment(environment);
    desktop.start(sourceFile("scripts/with-desktop").text(), {"--only", "sound", "true"});
    ASSERT_TRUE(desktop.waitForFinished(120'000));
    EXPECT_EQ(desktop.exitCode(), 1);
    const std::string errors = desktop.readAllStandardError().toStdString();
    EXPECT_THAT(errors, HasSubstr("with-desktop: a service exited while waiting for: has_default_output"));
    EXPECT_THAT(errors, HasSubstr("no bus for me"));
}

TEST(Scripts, RunStopsThePlayerAndItsServicesOnASignalThoughItWasStartedToIgnoreInterrupts) {
    struct Case {
        const char* name;
        int signal;
        bool toItsGroup;
    };
    for (const auto& [name, signalNumber, toItsGroup] : {Case{"INT to the script", SIGINT, false},
             Case{"INT to its group, as from a terminal", SIGINT, true}, Case{"TERM to the script", SIGTERM, false},
             Case{"HUP to its group, as when the terminal closes", SIGHUP, true}}) {
        SCOPED_TRACE(name);
        const ScriptTree tree("");
        QProcess script;
        // As a job that another script started with "&", in a session of its own so that what it leaves is seen.
        script.setChildProcessModifier([] {
            ::setsid();
            std::signal(SIGINT, SIG_IGN);
        });
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start(tree.run().text(), {});
        ASSERT_TRUE(script.waitForStarted());
        const auto session = pid_t(script.processId());
        ASSERT_TRUE(eventually([&] {
            return std::ranges::any_of(processesOfSession(session),
                [](pid_t process) { return isPlayer(process) && catches(process, SIGTERM); });
        })) << "the player did not start";
        const std::vector<pid_t> running = processesOfSession(session);
        EXPECT_GE(running.size(), 4U) << "the player, PipeWire, WirePlumber and the session bus";

        ::kill(toItsGroup ? -session : session, signalNumber);
        EXPECT_TRUE(script.waitForFinished(30'000)) << "the signal did not stop scripts/run";
        EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(script.exitCode(), 128 + signalNumber);
        EXPECT_THAT(processesOfSession(session), testing::IsEmpty());
        endSession(session);
    }
}

TEST(Scripts, RunKillsAPlayerWhoseQuitHangsAndThenStopsItsServices) {
    const ScriptTree tree("");
    // Its name holds a space and the letter of a zombie's state, which follows the name in /proc.
    tree.replaceProgram("RavoMusic",
        "trap '' TERM\n"
        "printf 'Ravo Z hung' >/proc/$$/comm\n"
        "mkfifo \"$0.fifo\"\n"
        "exec 3<>\"$0.fifo\"\n"
        ": >\"$0.started\"\n"
        "read -r line <&3");
    QProcess script;
    script.setChildProcessModifier([] { ::setsid(); });
    script.start(tree.run().text(), {});
    ASSERT_TRUE(script.waitForStarted());
    const auto session = pid_t(script.processId());
    ASSERT_TRUE(eventually([&] { return fileExists(tree.folder() / "build/release/bin/RavoMusic.started"); }))
        << "the player did not start";

    ::kill(session, SIGTERM);
    EXPECT_TRUE(script.waitForFinished(30'000)) << "scripts/run waited for good";
    EXPECT_EQ(script.exitCode(), 143);
    EXPECT_THAT(script.readAllStandardError().toStdString(),
        HasSubstr("The player did not end within 10 s of TERM: sending KILL.\n"));
    EXPECT_THAT(processesOfSession(session), testing::IsEmpty());
    endSession(session);
}

/// The services of a sound session of the test's own, each ended with the test.
class SoundSession {
public:
    explicit SoundSession(const FilePath& home) {
        for (const char* name : {"PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_REMOTE", "DBUS_SESSION_BUS_ADDRESS"})
            m_environment.remove(name);
        m_environment.insert("HOME", home.text());
        m_environment.insert("XDG_RUNTIME_DIR", home.text());
    }
    ~SoundSession() {
        // The last started first; by iterators, as clang 14, the compiler of clang-tidy, takes no reversed view here.
        for (auto service = m_services.rbegin(); service != m_services.rend(); ++service) {
            service->kill();
            service->waitForFinished();
        }
    }

    const QProcessEnvironment& environment() const { return m_environment; }
    void setBus(const QString& address) { m_environment.insert("DBUS_SESSION_BUS_ADDRESS", address); }
    void start(const QStringList& command) {
        QProcess& service = m_services.emplace_back();
        service.setProcessEnvironment(m_environment);
        service.setStandardOutputFile(QProcess::nullDevice());
        service.setStandardErrorFile(QProcess::nullDevice());
        service.start("setpriv", QStringList{"--pdeathsig", "KILL"} + command);
    }
    /// What a client of the session prints, or nothing if it fails.
    std::optional<QByteArray> ask(const QString& program, const QStringList& arguments) const {
        QProcess client;
        client.setProcessEnvironment(m_environment);
        client.start(program, arguments);
        if (!client.waitForFinished(10'000) || client.exitCode() != 0)
            return std::nullopt;
        return client.readAllStandardOutput();
    }

private:
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::list<QProcess> m_services;
};

TEST(Scripts, RunGoesOnWithTheSessionManagerOfAPipeWireThatAnswersAndStopsWithTheReasonWithoutIt) {
    for (const bool isManaged : {true, false}) {
        SCOPED_TRACE(isManaged ? "with WirePlumber" : "without a session manager");
        const ScriptTree tree("");
        tree.replaceProgram("RavoMusic", ": >\"$0.started\"");
        const TemporaryFolder home;
        std::filesystem::permissions(home.path().c_str(), std::filesystem::perms(0700));
        SoundSession session(home.path());
        session.start({"pipewire"});
        ASSERT_TRUE(eventually([&] { return fileExists(home / "pipewire-0"); })) << "PipeWire did not start";
        if (isManaged) {
            const QString bus = "unix:path=" + (home / "bus").text();
            session.start({"dbus-daemon", "--session", "--nofork", "--address=" + bus});
            ASSERT_TRUE(eventually([&] { return fileExists(home / "bus"); })) << "the bus did not start";
            session.setBus(bus);
            session.start({"wireplumber"});
            ASSERT_TRUE(eventually([&] {
                return session.ask("pw-metadata", {"-n", "default", "0"})
                    .value_or("")
                    .startsWith("Found \"default\" metadata");
            })) << "WirePlumber did not start";
            // The store holds more than the line that names it, as that of a desktop with outputs does: here ten times
            // what a pipe holds, so that a reader who stops at that line always cuts its writer off. With one such
            // entry the writer was at times done before the reader stopped, and a check tried again passed.
            const QString longValue(100'000, u'a');
            for (int entry = 0; entry < 10; ++entry)
                ASSERT_TRUE(
                    session.ask("pw-metadata", {"-n", "default", "0", formatText("test.long{}", entry), longValue}));
        }

        QProcess script;
        script.setProcessEnvironment(session.environment());
        script.setChildProcessModifier([] { ::setsid(); });
        script.start(tree.run().text(), {});
        ASSERT_TRUE(script.waitForStarted());
        const auto scriptSession = pid_t(script.processId());
        const bool hasFinished = script.waitForFinished(30'000);
        endSession(scriptSession);
        ASSERT_TRUE(hasFinished) << "scripts/run went on";

        const std::string errors = script.readAllStandardError().toStdString();
        if (isManaged) {
            EXPECT_EQ(script.exitCode(), 0) << errors;
            EXPECT_TRUE(fileExists(tree.folder() / "build/release/bin/RavoMusic.started"));
            continue;
        }
        EXPECT_EQ(script.exitCode(), 1);
        EXPECT_THAT(errors,
            HasSubstr("The PipeWire sound server answers, but no session manager runs, so nothing can play.\n"
                      "Start WirePlumber for your session: systemctl --user start wireplumber, or, without systemd, "
                      "run wireplumber in the background.\n"));
        EXPECT_FALSE(fileExists(tree.folder() / "build/release/bin/RavoMusic.started"));
    }
}

TEST(Scripts, RunSaysWhoseBuildFolderItCannotWriteAndHowToMendItBeforeAnyWork) {
    const ScriptTree tree("");
    const FilePath build = tree.folder() / "build";
    // As after scripts/test as root in a user's clone. Without root, the user's own folder is made read-only.
    const bool isRoot = ::geteuid() == 0;
    if (!isRoot)
        std::filesystem::permissions(build.c_str(), std::filesystem::perms(0555));
    const CommandsButSudo commands;
    QProcess script;
    script.setProcessEnvironment(commands.environment());
    script.setChildProcessModifier([] { ::setsid(); });
    startAsAUser(script, tree.run());
    ASSERT_TRUE(script.waitForStarted());
    const auto session = pid_t(script.processId());
    const bool hasFinished = script.waitForFinished(30'000);
    endSession(session);
    std::filesystem::permissions(build.c_str(), std::filesystem::perms(0755));
    ASSERT_TRUE(hasFinished) << "scripts/run went on";

    EXPECT_EQ(script.exitCode(), 1);
    const std::string errors = script.readAllStandardError().toStdString();
    const QString owner = isRoot ? "root" : QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    EXPECT_THAT(errors,
        HasSubstr(formatText("cannot write {}, which belongs to {}: a build as {}, such as scripts/test "
                             "as root, has left it in {}.\n",
            build.text(), owner, owner, build.text())
                      .toStdString()));
    // The command names the folder as a shell reads it, so that it can be pasted.
    const QString pasted = build.text().replace(' ', "\\ ");
    const QString mend = isRoot ? formatText("Give it back to nobody, as root, with: chown -R nobody:{} {}\n",
                             ::getgrgid(65534)->gr_name, pasted)
                                : "Make the folder writable again with: chmod -R u+w " + pasted + '\n';
    EXPECT_THAT(errors, HasSubstr(mend.toStdString()));
    EXPECT_THAT(errors, Not(HasSubstr("starting")));
}

TEST(Scripts, RunGoesOnInABuildFolderOfTheUsersOwnThoughItLinksToWhatTheUserCannotWrite) {
    const ScriptTree tree("");
    // Both in the tree, since that user may not reach this build's, as in a clone in root's home.
    tree.replaceProgram("RavoMusic", "echo the player ran");
    tree.replaceProgram("ravomusic", "echo the tool ran");
    std::filesystem::create_symlink("/usr/bin/env", (tree.folder() / "build/release/bin/env").c_str());
    giveToThatUser(tree.folder());
    QProcess script;
    startAsAUser(script, tree.run(), {"cli"});
    ASSERT_TRUE(script.waitForFinished(30'000));
    EXPECT_THAT(script.readAllStandardError().toStdString(), Not(HasSubstr("cannot write")));
    EXPECT_EQ(script.readAllStandardOutput().toStdString(), "the tool ran\n");
    EXPECT_EQ(script.exitCode(), 0);
}

TEST(Scripts, RunWithoutSudoSaysHowToInstallWhatIsMissingBeforeAnyWork) {
    // From a clone that only its owner may enter, as root's clones under /root, and under a umask of 077, as some give
    // root, which leaves the scripts and every folder made meanwhile to their owner alone.
    const mode_t usualMask = ::umask(077);
    const TemporaryFolder clone;
    for (const char* script : scripts) {
        createDirectories((clone / script).parent());
        std::filesystem::copy_file(sourceFile(script).c_str(), (clone / script).c_str());
        std::filesystem::permissions((clone / script).c_str(), std::filesystem::perms(0700));
    }
    std::filesystem::permissions(clone.path().c_str(), std::filesystem::perms(0700));
    const ScriptTree tree("programs   ravomusic-absent-package cmake\n", clone.path());
    ::umask(usualMask);
    const CommandsButSudo commands;

    QProcess script;
    script.setProcessEnvironment(commands.environment());
    startAsAUser(script, tree.run());
    ASSERT_TRUE(script.waitForFinished(30'000));
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(script.exitCode(), 1);
    const std::string errors = script.readAllStandardError().toStdString();
    EXPECT_THAT(errors, HasSubstr("These Debian packages are missing: ravomusic-absent-package\n"));
    EXPECT_THAT(errors,
        HasSubstr("Only root can install them, and there is no sudo. Either run this again as root, or install sudo"));
    EXPECT_THAT(errors,
        HasSubstr("su -c 'apt-get update && apt-get install --no-install-recommends "
                  "ravomusic-absent-package'"));
    EXPECT_THAT(errors, Not(HasSubstr("Installing")));
    EXPECT_THAT(script.readAllStandardOutput().toStdString(), testing::IsEmpty());
}

TEST(Readme, ShowsTheUsageThatTheToolPrints) {
    const QByteArray readme = readFile(sourceFile("README.md"));
    const QByteArray opening = "`ravomusic --help` prints its usage:\n\n```\n";
    const qsizetype start = readme.indexOf(opening) + opening.size();
    ASSERT_GE(start, opening.size()) << "README.md shows no usage";
    const QByteArray shown = readme.mid(start, readme.indexOf("```\n", start) - start);

    QProcess tool;
    tool.start(builtProgram("ravomusic").text(), {"--help"});
    ASSERT_TRUE(tool.waitForFinished(30'000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput().toStdString(), shown.toStdString());
}

} // namespace
} // namespace ravo
