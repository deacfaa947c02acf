#include "Platform/Base/Files.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

#include <QProcess>

#include <csignal>

namespace ravo {
namespace {

using testing::HasSubstr;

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

} // namespace
} // namespace ravo
