/*
 * Runs small shell scripts through the process runner and checks what comes back: output, exit
 * code, text pieces, and errors for a missing tool or a cancelled run. The scripts provoke the
 * hard cases, such as two full pipes, a character cut in half and a child that ignores signals.
 * The last test checks where a tool is looked for.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/System/RavoBinaryLocator.h"
#include "RavoKit/System/RavoProcessRunner.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

ChildCommand shell(const QString& script) {
    return {"/bin/sh", {"-c", script}};
}

TEST(RavoProcessRunner, DrainsAFloodOnBothStreamsAndKeepsItsTail) {
    // Both streams carry far more than a pipe holds, so reading one to its end before the other
    // would leave the child stuck.
    const ChildCommand flood = shell("seq 200000 >&2 & seq 200000; wait; exit 3");
    const RavoProcessResult whole = RavoProcessRunner::run(flood, {.captureFullStdout = true});
    EXPECT_EQ(whole.exitCode, 3);
    EXPECT_EQ(whole.standardOutput.count('\n'), 200'000);
    // Unless full capture is asked for, a stream keeps only its last 32768 bytes.
    EXPECT_EQ(whole.standardError, whole.standardOutput.last(32'768));
    EXPECT_EQ(RavoProcessRunner::run(flood).standardOutput, whole.standardError);
}

TEST(RavoProcessRunner, PassesArgumentsFolderAndEnvironmentAsTheyAre) {
    const ChildCommand command{
        "/bin/sh", {"-c", R"(cat; echo "$0 $PWD $LC_ALL $HOME")", "$(x);"}, "/usr", {{"LC_ALL", "C"}}};
    // The cat returns only because the child's input is at its end. "$(x);" arrives as $0 and is
    // printed, not run.
    EXPECT_EQ(RavoProcessRunner::run(command).stdoutString(), "$(x); /usr C " + homeDirectory().text() + '\n');
    EXPECT_THROW(RavoProcessRunner::run({"/no/such/tool"}), FileError);
}

TEST(RavoProcessRunner, JoinsACharacterThatIsSplitBetweenChunks) {
    const TemporaryFolder folder;
    // The two bytes together are "ş". The script holds back the second until the callback has
    // written "heard", so they are sure to come in separate reads, and the first piece must be "a"
    // alone.
    ChildCommand command = shell(R"(printf 'a\305'; until [ -e heard ]; do sleep 0.01; done; printf '\237')");
    command.workingDirectory = folder.path();
    QStringList pieces;
    const auto hear = [&](const QString& piece) {
        pieces.append(piece);
        folder.write("heard", "");
    };
    RavoProcessRunner::run(command, {.onOutput = hear});
    EXPECT_EQ(pieces, QStringList({"a", "ş"}));
}

TEST(RavoProcessRunner, CancellingEndsEvenAChildThatIgnoresTheRequest) {
    RavoProcessCancellation cancellation;
    QString child;
    const auto cancel = [&](const QString& output) {
        child = output.trimmed();
        cancellation.request_stop();
    };
    const RavoProcessOptions options{.cancellation = cancellation.get_token(), .onOutput = cancel};
    // The shell prints its number and exec keeps it, so the check in /proc looks at the very
    // process that ignored the request.
    EXPECT_THROW(RavoProcessRunner::run(shell("trap '' TERM; echo $$; exec sleep 1000"), options), RavoProcessError);
    EXPECT_FALSE(fileExists(FilePath("/proc") / child));
    // The token is already stopped, so the run is refused before the missing tool is noticed;
    // otherwise this would be a FileError.
    EXPECT_THROW(RavoProcessRunner::run({"/no/such/tool"}, options), RavoProcessError);
}

TEST(RavoBinaryLocator, PrefersTheBundleThenExtraFoldersThenTheSystem) {
    const TemporaryFolder folder;
    const Bundle bundle(folder / "bundle");
    const FilePath extra = folder.writeScript("extra/sh", "");
    // The bundle comes first, but a file that cannot be executed is passed over.
    folder.write("bundle/sh", "not executable");
    EXPECT_EQ(RavoBinaryLocator::locate("sh", bundle, {extra.parent()}), extra);
    const FilePath bundled = folder.writeScript("bundle/bin/sh", "");
    EXPECT_EQ(RavoBinaryLocator::locate("sh", bundle, {extra.parent()}), bundled);
    EXPECT_FALSE(RavoBinaryLocator::locate("no-such-tool"));
}

} // namespace
} // namespace ravo
