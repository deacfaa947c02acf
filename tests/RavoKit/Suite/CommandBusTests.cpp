/*
 * Drives the suite's command bus from both ends. A sender leaves a command as a JSON file, one for
 * each target app, and announces it by a broadcast; a listener takes the file away and hears the
 * command if it is fresh and well formed. Other commands run a command line tool or start the app.
 * Tests make an app look running by owning its bus name, and a manual clock sets the age of
 * commands. The last tests need no bus: they check how a command becomes tool arguments and how
 * tool output becomes a summary.
 */
#include "RavoKit/Suite/RavoSuiteCommandBus.h"

#include "Platform/Base/UserFolders.h"
#include "Platform/Desktop/Broadcast.h"
#include "support/core/ManualClock.h"
#include "support/core/Testing.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFileInfo>

namespace ravo {
namespace {

using enum RavoSuiteApp;
using enum RavoSuiteCommandKind;
using Transport = RavoSuiteCommandTransport;

/// A sibling that owns its bus name and counts how often it is asked to the front. It is gone when this is: the
/// connection outlives it, as a named one does.
struct RunningApp : QDBusVirtualObject {
    QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "sibling");
    const RavoSuiteApp app;
    std::atomic<int> activations = 0;

    explicit RunningApp(RavoSuiteApp app) : app(app) {
        // The object is registered before the name is claimed, and the destructor goes the other
        // way round, so whoever finds the name owned also finds an object behind it.
        connection.registerVirtualObject("/com/quenlo/" + lowerCaseName(app), this);
        EXPECT_TRUE(connection.registerService(bundleIdentifier(app)));
    }
    ~RunningApp() override {
        connection.unregisterService(bundleIdentifier(app));
        connection.unregisterObject("/com/quenlo/" + lowerCaseName(app));
    }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;
    QString introspect(const QString&) const override { return {}; }
    // Returning true tells Qt that the message is dealt with, whatever it was, and no reply is
    // sent. Only "Activate" raises the count.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        activations += message.member() == "Activate";
        return true;
    }
};

struct CommandBus : testing::Test {
    TemporaryFolder folder;
    ManualClock clock;
    // The order of these members matters: the bus is built from folder and clock, and musicFile
    // asks the bus for its directory.
    RavoSuiteCommandBus bus{folder / "suite", clock};
    FilePath musicFile = bus.commandsDirectory() / "ravomusic-cmd.json";
    std::vector<RavoSuiteCommandEnvelope> received;

    // Points the data home at the test's own folder, where installReaper puts its desktop entry,
    // so that apps installed for the user do not affect the outcome.
    CommandBus() { qputenv("XDG_DATA_HOME", (folder / "data").bytes()); }

    Subscription listen(RavoSuiteApp app) {
        return bus.startListening(app, [this](const auto& envelope) { received.push_back(envelope); });
    }
    // The callback writes to a local result by reference, so the method waits for the task to end
    // before it returns. Tools are looked for in the "tools" folder, which stays absent unless a
    // test writes a script there.
    RavoSuiteCommandResult execute(const RavoSuiteCommand& command, Seconds timeout = Seconds(45)) {
        RavoSuiteCommandResult result;
        const Task task =
            bus.execute(command, [&](const auto& outcome) { result = outcome; }, {{folder / "tools"}, timeout});
        EXPECT_TRUE(eventually([&] { return !task.isRunning(); }));
        return result;
    }
    /// The app and its tool both note how they were started.
    void installReaper() {
        // The note holds the first argument, the number of arguments and the background variable,
        // so a test sees both how the command line was split and whether the app was started
        // quietly.
        const FilePath program =
            folder.writeScript("my apps/bin/Reaper", R"(echo "$1|$#|$QUENLO_START_IN_BACKGROUND" >"$HOME/started")");
        folder.writeScript("my apps/libexec/ravoreaper-cli", R"(echo "$@" >"$HOME/started")");
        // The entry is made hard to read. An action group with its own Exec comes first, the
        // program's path has a space, and the argument is escaped twice: doubled backslashes
        // become single ones, then each escaped quote a plain quote. "5%%" becomes "5%" and "%U"
        // vanishes, leaving the one argument: a "b" 5%.
        folder.write("data/applications/com.quenlo.ravoreaper.desktop",
            "[Desktop Action x]\nExec=false\n[Desktop Entry]\nExec = \"" + program.bytes()
                + "\" \"a \\\\\"b\\\\\" 5%%\" %U\n");
    }
    // Waits for the note, as the started program runs on its own. The note is overwritten but not
    // removed between starts, so two starts in one test can be told apart only if their notes
    // differ.
    static bool wasStartedWith(const QByteArray& note) {
        return eventually([&] { return tryReadFile(homeDirectory() / "started") == note + '\n'; });
    }
};

TEST_F(CommandBus, TheDocumentedShellRecipeReachesAListener) {
    // Undoes what the fixture set: a bus without a folder of its own and the shell recipe have to
    // meet in the usual place.
    qunsetenv("XDG_DATA_HOME");
    createDirectories(makerDirectory() / "SuiteTelemetry");
    // The shell cannot see the manual clock, so the clock is moved to the real time; otherwise a
    // command stamped by the shell could count as too old or too far ahead.
    clock.advance(currentDate() - clock.now());
    const RavoSuiteCommandBus usual({}, clock);
    const auto listening = usual.startListening(ravoMusic, [&](const auto& envelope) { received.push_back(envelope); });
    // A round trip, after which the bus knows our match rule.
    isRunning(ravoMusic);

    // Takes the text between the first "```sh" line and the next fence, so the test runs the
    // recipe exactly as the document gives it.
    const QString recipe =
        QString(readFile(sourceFile("docs/suite-bus.md"))).section("```sh\n", 1).section("```", 0, 0);
    runTool("sh", {"-ec", recipe});
    ASSERT_TRUE(eventually([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].kind, musicSetVolume);
    EXPECT_EQ(received[0].payload, "0.35");
    EXPECT_TRUE(listDirectory(usual.commandsDirectory()).empty());
}

TEST_F(CommandBus, AHeadlessCommandReachesOnlyARunningApp) {
    const RavoSuiteCommand next{.kind = musicNextTrack, .from = ravoFader, .to = ravoMusic, .launchIfNeeded = true};
    EXPECT_FALSE(bus.send(next));
    EXPECT_EQ(execute(next).exitCode, 127);
    // A refused command must leave no file behind, or the app would pick it up when it next starts
    // to listen.
    EXPECT_FALSE(fileExists(musicFile));

    const RunningApp player(ravoMusic);
    const auto listening = listen(ravoMusic);
    EXPECT_EQ(execute(next).summary, "Sent musicNextTrack silently to running RavoMusic.");
    ASSERT_TRUE(eventually([&] { return received.size() == 1; }));
    // Commands are private to the user: the group may neither list nor enter the folder, and
    // others may not enter it.
    EXPECT_EQ(
        QFileInfo((folder / "suite").text()).permissions() & (QFile::ReadGroup | QFile::ExeGroup | QFile::ExeOther),
        QFile::Permissions());

    // The player is running and listening by now, yet a command aimed at process 1 is refused,
    // with 2 instead of the 127 of an app that cannot be reached.
    EXPECT_EQ(execute({.kind = musicNextTrack, .to = ravoMusic, .targetPID = 1}).exitCode, 2);
    // A plain file stands where the bus needs its folder; send answers false and does not throw.
    EXPECT_FALSE(RavoSuiteCommandBus(folder.write("file", "")).send(next));
}

TEST_F(CommandBus, TheLastCommandWrittenBeforeTheStartIsPickedUpUnlessListeningEnded) {
    // Both commands go to the same file, so the second replaces the first and only
    // musicPreviousTrack is left to be heard.
    for (const auto kind : {musicNextTrack, musicPreviousTrack})
        ASSERT_TRUE(bus.enqueue({.timestamp = clock.now(), .targetApp = ravoMusic, .kind = kind}));
    // Listening ends before the clock moves, which must also call off the first look at the file.
    // The peek below finds the command still there a second later.
    listen(ravoMusic).reset();
    clock.advance(Seconds(1));
    EXPECT_TRUE(bus.peekPendingCommand(ravoMusic, clock.now(), Seconds(25)));

    const auto listening = listen(ravoMusic);
    // The first look is put off on the manual clock, and 0.35 seconds are enough for it to happen.
    clock.advance(Seconds(0.35));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].kind, musicPreviousTrack);
}

TEST_F(CommandBus, AListenerTakesACommandUpToTwentyFiveSecondsOld) {
    const auto listening = listen(ravoMusic);
    // Lets the first look pass while there is no file, so the commands below are found through the
    // broadcast alone.
    clock.advance(Seconds(1));
    for (const int age : {26, 25}) {
        ASSERT_TRUE(
            bus.enqueue({.timestamp = clock.now() - Seconds(age), .targetApp = ravoMusic, .kind = musicNextTrack}));
        postBroadcast(RavoSuiteCommandBus::notificationName(ravoMusic));
        // Both ages use the same file, so the older command must be gone before the next is
        // written. It vanishes in either case; only the received list shows which one was
        // accepted.
        ASSERT_TRUE(eventually([&] { return !fileExists(musicFile); })) << age;
    }
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].timestamp, clock.now() - Seconds(25));
}

TEST_F(CommandBus, ADataChangedNoticeReachesOnlyThoseWhoFollowThatApp) {
    QStringList heard;
    const auto zone = bus.observeDataChanged(ravoZone, [&] { heard << "zone"; });
    const auto agenda = bus.observeDataChanged(ravoAgenda, [&] { heard << "agenda"; });
    // Nobody follows RavoMusic here. Its notice goes out first, so an observer that heard it by
    // mistake would add an entry too many.
    for (const RavoSuiteApp app : {ravoMusic, ravoZone, ravoAgenda})
        RavoSuiteCLIBridge::postDataChanged(app);
    ASSERT_TRUE(eventually([&] { return heard.size() >= 2; }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre("zone", "agenda"));
}

TEST_F(CommandBus, BadCommandsAreDeletedUnheard) {
    // A negative age puts the timestamp in the future, where the same limit of 25 seconds holds:
    // 20 seconds ahead passes and 26 does not.
    const auto file = [&](double age, RavoSuiteApp target = ravoMusic) {
        return encodeJson(RavoSuiteCommandEnvelope{
            .timestamp = clock.now() - Seconds(age), .targetApp = target, .kind = musicNextTrack});
    };
    const std::pair<QByteArray, bool> cases[] = {{file(25), true}, {file(-20), true}, {file(26), false},
        {file(-26), false}, {file(0, ravoFader), false}, {file(0).replace("musicNext", "MusicNext"), false},
        {file(0).replace("Z\"", ".250Z\""), false}, {file(0).chopped(1), false}};
    // Apart from age, a command is refused for naming another target, for a kind in the wrong
    // case, for a fraction of a second in its timestamp and for JSON cut short. Accepted or not,
    // its file is gone after one call.
    for (const auto& [content, isAccepted] : cases) {
        folder.write("suite/Commands/ravomusic-cmd.json", content);
        EXPECT_EQ(bus.consumePendingCommand(ravoMusic, clock.now(), Seconds(25)).has_value(), isAccepted)
            << content.data();
        EXPECT_TRUE(listDirectory(bus.commandsDirectory()).empty());
    }
    // A folder in the file's place is no command either, but unlike a bad file it is left where it
    // is.
    createDirectories(musicFile);
    EXPECT_FALSE(bus.consumePendingCommand(ravoMusic, clock.now(), Seconds(25)));
    EXPECT_EQ(listDirectory(bus.commandsDirectory()), std::vector{musicFile});
}

TEST_F(CommandBus, OnlyAWindowCommandBringsAnAppToTheFront) {
    // Both commands ask to bring the app to the front and differ only in kind, so it is the kind
    // that decides whether this happens.
    RavoSuiteCommand overlay{
        .kind = reaperToggleQuickHUD, .to = ravoReaper, .launchIfNeeded = true, .bringToFront = true};
    auto window = overlay;
    window.kind = reaperOpenPorts;
    EXPECT_EQ(execute(window).summary, "RavoReaper is not installed.");
    EXPECT_FALSE(launch(ravoReaper));

    installReaper();
    // The app is installed by now, but without launchIfNeeded it is not started.
    EXPECT_FALSE(bus.send({.kind = reaperOpenPorts, .to = ravoReaper}));
    EXPECT_EQ(execute(overlay).transport.road, Transport::guiLaunch);
    // The last field is the background variable: 1 for the overlay and empty for the window
    // command, which starts the app in the ordinary way.
    EXPECT_TRUE(wasStartedWith(R"(a "b" 5%|1|1)"));
    EXPECT_TRUE(bus.send(window));
    EXPECT_TRUE(wasStartedWith(R"(a "b" 5%|1|)"));

    const RunningApp reaper(ravoReaper);
    EXPECT_EQ(execute(overlay).transport.road, Transport::liveDaemonSilentIPC);
    EXPECT_TRUE(bus.send(window));
    EXPECT_TRUE(eventually([&] { return reaper.activations > 0; }));
    // The overlay was sent to the running app first, so a count of exactly one shows that it did
    // not activate the app.
    EXPECT_EQ(reaper.activations, 1);
}

TEST_F(CommandBus, SendRunsTheToolOfTheKindWhateverTheTarget) {
    installReaper();
    // The target is RavoSensors, but process trees belong to the reaper's tool, and that one runs.
    // A harbor command aimed at the installed reaper fails, since there is no harbor tool.
    EXPECT_TRUE(bus.send({.kind = reaperProcessTree, .to = ravoSensors, .targetPID = 4242}));
    EXPECT_TRUE(wasStartedWith("kill-tree 4242 --json"));
    EXPECT_FALSE(bus.send({.kind = harborRefresh, .to = ravoReaper}));
}

TEST_F(CommandBus, AToolThatFailsOrHangsIsReportedWithoutFallingBack) {
    const RunningApp harbor(ravoHarbor);
    // Output and error text are trimmed, and the error text becomes the summary of a failed run.
    folder.writeScript("tools/ravoharbor", "echo out; printf '\\n  broken \\n' >&2; exit 3");
    EXPECT_EQ(execute({.kind = harborRefresh, .to = ravoHarbor}),
        (RavoSuiteCommandResult{false, 3, "out", "broken", {Transport::cli, "ravoharbor"}, "broken"}));

    // The name ending in "-cli" is preferred to the plain one, which is still there and would exit
    // with 3. The ignored signal stays ignored across exec, so a polite request cannot end the
    // tool when the 0.2 seconds are up.
    folder.writeScript("tools/ravoharbor-cli", "trap '' TERM; exec sleep 200");
    const auto stopped = execute({.kind = harborRefresh, .to = ravoHarbor}, Seconds(0.2));
    EXPECT_EQ(stopped.exitCode, -1);
    EXPECT_EQ(stopped.summary, "Operation cancelled.");
    // The harbor app was running all along, so a command file could have been left for it; the
    // missing folder shows that none was.
    EXPECT_FALSE(fileExists(bus.commandsDirectory()));
}

TEST(CLIBridge, OperandsFillTheArgumentsButCannotBecomeOptions) {
    struct Case {
        RavoSuiteCommandKind kind;
        QString payload, name;
        /// Joined by "|"; empty for no invocation.
        QString arguments;
        std::optional<std::int32_t> pid;
    };
    // Operands are trimmed but otherwise taken literally, so "$name" is not replaced by the name
    // "x". A file and a query may come as JSON or be split at the first "::", which leaves
    // "1::int" whole. An operand that starts with a dash, such as "--drop", gives no invocation,
    // nor does text with a null character. Process 42 can be frozen and process 1 cannot. A switch
    // maps "Enabled" to "on" and "-1" to "toggle", so there the dash never reaches the tool.
    const Case cases[] = {
        {musicSetVolume, "0.5", "", ""},
        {lookupQuickSearch, "  two $name  ", "x", "search|two $name|--limit|25|--json"},
        {lookupQuickSearch, " ", "", ""},
        {resolverToggleShield, "Enabled", "", "shield|on|--json"},
        {resolverToggleShield, "-1", "", "shield|toggle|--json"},
        {schemaRunQuery, R"({"file": " a.db", "query": "select 1"})", "", "query|a.db|select 1|--json"},
        {schemaRunQuery, "a.db :: select 1::int", "", "query|a.db|select 1::int|--json"},
        {gridRunSQL, "select 1", "a.db", "sql|a.db|select 1|--json"},
        {gridRunSQL, "select 1", "", ""},
        {gridRunSQL, "a.db::--drop", "", ""},
        {headroomFreezePID, "", "App", "freeze|42|--json|--name|App", 42},
        {headroomFreezePID, "", "App", "", 1},
        {reaperProcessTree, "", "App", "kill-tree|App|--json"},
        {reaperProcessTree, "", "1", "kill-tree|42|--json", 42},
        {reaperProcessTree, "App", "+01", ""},
        {reaperProcessTree, "-1", "", ""},
        {backlogSaveURL, "", "Title", "save|--clipboard|--json"},
        {hypervisorCreateSnapshot, "before", "vm", "snapshot|vm|before"},
        {safekeepRunPlan, "", "", "run|--all"},
        {safekeepRunPlan, "--all", "", ""},
        {savantAskPrompt, QString::fromUtf8("a\0b", 3), "", ""},
    };
    for (const Case& c : cases) {
        const auto call = RavoSuiteCLIBridge::invocation(
            {.kind = c.kind, .targetPID = c.pid, .targetName = c.name, .payload = c.payload});
        EXPECT_EQ(call ? call->arguments.join(u'|') : "", c.arguments) << c.payload.toStdString();
    }
}

TEST(CLIBridge, SummaryIsTheBestLineOfTheOutput) {
    using RavoSuiteCLIBridge::extractSummary;
    // The empty "summary" is passed over and "message" comes before "error". Plain output gives
    // its first line, ahead of a warning on the error stream; with no output at all the exit code
    // chooses the sentence.
    EXPECT_EQ(extractSummary(R"({"summary": "", "message": "Done", "error": "x"})", "", "tool", 0), "Done");
    EXPECT_EQ(extractSummary("[1, 2, 3]", "", "tool", 0), "tool: 3 item(s)");
    EXPECT_EQ(extractSummary("first\nsecond", "warning", "tool", 0), "first");
    EXPECT_EQ(extractSummary("", "", "tool", 0), "tool completed.");
    EXPECT_EQ(extractSummary("", "", "tool", 2), "tool exited with code 2.");
}

} // namespace
} // namespace ravo
