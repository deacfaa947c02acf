#include "RavoMusicCore/Models/MusicAppConfig.h"
#include "support/orca/Orca.h"
#include "support/running/LargeLibrary.h"
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <memory>
#include <numeric>
#include <optional>
#include <set>

namespace ravo {
namespace {

/// Presses keys such as "ctrl+Right" as a person does, and returns what Orca says of them up to a line with `said`,
/// if given. Orca tells a move by a word from one by a character by the key that it took in last, and a loaded Orca
/// may take in the caret's move after a key that came later: so the key goes down once Orca has heard the
/// modifiers, and they come up once it has said what it makes of the move, as a person holds them until then.
QStringList pressHeard(Orca& orca, const QString& keys, const QString& said = {}) {
    const qsizetype plus = keys.lastIndexOf(u'+');
    if (plus >= 0) {
        runTool("xdotool", {"keydown", keys.first(plus)});
        orca.awaitSaying("control");
    }
    pressKeys(keys.mid(plus + 1));
    const QStringList heard = said.isEmpty() ? QStringList{QString()} : orca.awaitSaying(said);
    if (plus >= 0)
        runTool("xdotool", {"keyup", keys.first(plus)});
    return heard;
}

TEST(ScreenReader, ListsTheTracksByTitlePlaysOneAndSearches) {
    for (const char* title : {"Aria", "Bourrée", "Canon"})
        writeSong(FilePath(QString(title) + ".flac"), {}, TestSound::sine(440, 0.1, 8000 * 120, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();

    QStringList rows;
    ASSERT_TRUE(eventually([&] { return (rows = ScreenReader::rows("Tracks")).size() == 3; }));
    // Each row reads as it shows: its number, title, artist, album, quality, length and heart.
    rows.sort();
    EXPECT_EQ(rows.join(u'\n').count(u", "), 18) << rows.join(u'\n').toStdString();
    for (const char* title : {"Aria", "Bourrée", "Canon"})
        EXPECT_EQ(rows.filter(", " + QString::fromUtf8(title) + ", ").size(), 1) << title;

    ScreenReader::pressRow("Tracks", "Bourrée");
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing Bourrée"));
    // Its number, in place of which a symbol shows, with what the symbol says.
    EXPECT_TRUE(eventually([] {
        return ScreenReader::rows("Tracks").filter("Bourrée").value(0).startsWith("2, playing, Bourrée, ");
    })) << ScreenReader::rows("Tracks").join(u'\n').toStdString();

    ScreenReader::setText("Search tracks, artists, albums, FLAC…", "canon");
    EXPECT_TRUE(eventually([] {
        const QStringList found = ScreenReader::rows("Tracks");
        return found.size() == 1 && found[0].contains("Canon");
    }));
}

TEST(ScreenReader, ReadsTheVolumeAsAValueTheSearchAsOneEditableFieldAndTooltipsAsPlainWords) {
    using testing::ElementsAre;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();

    EXPECT_THAT(ScreenReader::describe("Volume"), ElementsAre("slider |  | focusable | 85 0 100 5"));
    runTool("playerctl", {"--player=RavoMusic", "volume", "0.4"});
    EXPECT_TRUE(eventually([] {
        return ScreenReader::describe("Volume") == QStringList{"slider |  | focusable | 40 0 100 5"};
    })) << ScreenReader::describe("Volume").join(u'\n').toStdString();

    const QString search = "Search tracks, artists, albums, FLAC…";
    ScreenReader::focus(search);
    EXPECT_TRUE(eventually([&] {
        return ScreenReader::describe(search) == QStringList{"text | " + search + " | editable focusable focused"};
    })) << ScreenReader::describe(search).join(u'\n').toStdString();

    // The button holds its label, which is named alike.
    EXPECT_THAT(ScreenReader::describe("v1.1.0"),
        testing::Contains("push button | Version v1.1.0 (110) — Click to view Release History & Logs | focusable"));
}

TEST(ScreenReader, OrcaSpeaksTheVolumeAsItChangesTheSearchAsAFieldAndTooltipsAsPlainWords) {
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();

    ScreenReader::focus("Volume");
    EXPECT_THAT(orca.awaitSaying("Volume slider"), testing::Contains("Volume slider 85."));
    pressKeys("Right");
    EXPECT_THAT(orca.awaitSaying("90"), testing::Contains("90"));
    runTool("playerctl", {"--player=RavoMusic", "volume", "0.4"});
    EXPECT_THAT(orca.awaitSaying("40"), testing::Contains("40"));

    ScreenReader::focus("Search tracks, artists, albums, FLAC…");
    const QStringList search = orca.awaitSaying("Search tracks, artists, albums, FLAC…");
    EXPECT_EQ(search.last(), "Search tracks, artists, albums, FLAC… text.") << search.join(" | ").toStdString();
    EXPECT_FALSE(search.join(u' ').contains("read only")) << search.join(" | ").toStdString();

    // Its tooltip is what the button's description says.
    ScreenReader::focus("v1.1.0");
    orca.awaitSaying("Version v1.1.0 (110) — Click to view Release History & Logs.");
    for (const QString& line : orca.spoken())
        EXPECT_FALSE(line.contains(u'<') || line.contains("&amp;")) << line.toStdString();
}

TEST(ScreenReader, OrcaMovesThroughAFieldByWordAndThePlayerGoesOnAnswering) {
    // The tag editor shows its fields once there is a track to edit.
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    // Reached from elsewhere, as the field may have the focus when the window opens.
    ScreenReader::focus("Volume");
    orca.awaitSaying("Volume slider");
    const QString search = "Search tracks, artists, albums, FLAC…";
    ScreenReader::setText(search, "abc def");
    ScreenReader::focus(search);
    EXPECT_EQ(orca.awaitSaying("abc def").last(), "abc def.");
    const auto isAnswering = [] {
        return runTool("playerctl", {"--player=RavoMusic", "status"}).trimmed() == "Stopped";
    };
    // After each key, what Orca says last of it, if anything.
    for (const auto& [keys, said] : std::vector<std::pair<QString, QString>>{{"Home", "a"}, {"ctrl+Right", "abc"},
             {"ctrl+Right", "def"}, {"ctrl+Left", "def"}, {"End", ""}, {"Home", "a"}, {"shift+ctrl+Right", "abc"}}) {
        const QStringList heard = pressHeard(orca, keys, said);
        if (!said.isEmpty()) {
            EXPECT_EQ(heard.last(), said) << keys.toStdString();
        }
        EXPECT_TRUE(isAnswering()) << keys.toStdString();
    }

    // Every answer of the search and of the tag editor's fields comes, at every offset.
    ScreenReader::focus("Batch Tag Editor");
    pressKeys("space");
    const QString title = "Title (TIT2 / TITLE)";
    const QString year = "Year (TYER / DATE)";
    ASSERT_TRUE(eventually([&] { return !ScreenReader::describe(title).isEmpty(); }));
    ScreenReader::setText(title, QString::fromUtf8("İstanbul'da şarkı"));
    for (const QString& field : {title, year}) {
        const QStringList answers = ScreenReader::texts(field);
        EXPECT_FALSE(answers.isEmpty()) << field.toStdString();
        EXPECT_FALSE(answers.join(u'\n').contains("no answer")) << answers.join(u'\n').toStdString();
    }
    EXPECT_TRUE(isAnswering());

    // A word that is all of the text is heard whole, as the text is when the field is reached. Orca takes the field
    // that it hears of an edit in as reached already, so it is reached from another one.
    ScreenReader::setText(title, "Ocean");
    ScreenReader::focus(year);
    orca.awaitSaying(year);
    ScreenReader::focus(title);
    EXPECT_EQ(orca.awaitSaying("Ocean").last(), "Ocean.");
    pressKeys("Home");
    orca.awaitSaying("O");
    EXPECT_EQ(pressHeard(orca, "shift+ctrl+Right", "Ocean").last(), "Ocean");
}

// The player holds each key for a reader that listens until the reader answers. What it still holds as it quits goes
// nowhere, and nothing of it is left (which the leak checker of the sanitizer build finds).
TEST(ScreenReader, ThePlayerQuitsWhileABusyReaderHasYetToAnswerForTheLastKeys) {
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    const ScreenReader::SlowKeys reader;
    runTool("xdotool", {"key", "--delay", "0", "shift", "shift", "shift"});
    EXPECT_EQ(player.endWith(SIGTERM), 0);
}

/// Stops a process of the private desktop for as long as this lives.
class StoppedProcess {
public:
    explicit StoppedProcess(qint64 process) : m_process(pid_t(process)) {
        if (m_process > 0)
            ::kill(m_process, SIGSTOP);
    }
    ~StoppedProcess() {
        if (m_process > 0)
            ::kill(m_process, SIGCONT);
    }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;

private:
    pid_t m_process;
};

/// The process of the registry that the accessibility bus has readers and programs meet through.
qint64 accessibilityRegistry() {
    // What dbus-send answers follows its type: `   string "unix:path=…"`, `   uint32 1234`.
    const auto answered = [](const QStringList& arguments) {
        const QString answer = QString::fromUtf8(runTool("dbus-send", QStringList{"--print-reply"} + arguments));
        return answer.section(u'\n', 1).trimmed().section(u' ', 1).remove(u'"');
    };
    const QString bus = answered({"--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
    return answered({"--bus=" + bus, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.a11y.atspi.Registry"})
        .toLongLong();
}

/// Whether the player answers a client over the session bus within a few seconds.
bool answersAClient() {
    QProcess asking;
    asking.start("dbus-send",
        {"--session", "--print-reply", "--reply-timeout=5000", "--dest=org.mpris.MediaPlayer2.RavoMusic",
            "/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties.Get", "string:org.mpris.MediaPlayer2",
            "string:Identity"});
    return asking.waitForFinished(10'000) && asking.exitStatus() == QProcess::NormalExit && asking.exitCode() == 0;
}

// The player learns from the accessibility registry that a reader starts or stops listening, and asks it which events
// readers listen to. Qt's bridge asks it too, and waits for the answer for as long as the bus waits, 25 s, which no
// program of Qt 6.4 escapes; the player's own question waits for no answer, where it held the player for another 25 s
// once the bridge's had failed, with the registry stopped as here.
TEST(ScreenReader, ARegistryThatStopsAnsweringHoldsThePlayerNoLongerThanQtsBridgeWaits) {
    RunningPlayer player;
    player.awaitLibrary();
    const qint64 registry = accessibilityRegistry();
    ASSERT_GT(registry, 0);
    ASSERT_TRUE(answersAClient());
    // The player hears that a reader listens only once the registry has stopped.
    std::optional<StoppedProcess> heldPlayer(std::in_place, player.processID());
    const ScreenReader::RunningReader reader(
        {"listen", "object:state-changed:focused"}, "The reader could not listen.");
    const StoppedProcess heldRegistry(registry);
    heldPlayer.reset();
    // Once the bridge's own question has failed, with the registry still stopped.
    QThread::sleep(30);
    EXPECT_TRUE(answersAClient());
}

/// A busy loop on every core beside the test, for as long as it lives.
class LoadedMachine {
public:
    LoadedMachine() {
        for (int core = 0; core < QThread::idealThreadCount(); ++core)
            m_loops.emplace_back(std::make_unique<QProcess>())->start("sh", {"-c", "while :; do :; done"});
    }
    ~LoadedMachine() {
        for (const auto& loop : m_loops) {
            loop->kill();
            loop->waitForFinished();
        }
    }
    LoadedMachine(const LoadedMachine&) = delete;
    LoadedMachine& operator=(const LoadedMachine&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

// A reader busy with what a page change told it answers for each key later than Qt's own bridge waits, on a loaded
// machine: the keys that it takes for itself, as Orca takes its read-line key and Where Am I, reach no control, where
// one typed into the tag editor that had just opened and the other pressed the button that the settings page focused.
// A person types one key at a time, as slowly as the reader answers for the events of the keys before.
TEST(ScreenReader, KeysThatABusyReaderTakesForItselfReachNoControlOfThePlayer) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ASSERT_TRUE(eventually([] { return !ScreenReader::rows("Tracks").isEmpty(); }));
    studioWindow.click(ScreenReader::whereIsRow("Tracks", "Aria") - studioWindow.frame().topLeft());
    const LoadedMachine load;
    // Orca knows the key by where it is on the keyboard, which the player is told as either of its keysyms.
    ScreenReader::SlowKeys reader(std::chrono::milliseconds(300), {"KP_8", "KP_Up", "KP_Enter"});
    const auto typeSlowly = [](const QStringList& keys) {
        runTool("xdotool", QStringList{"key", "--delay", "700"} + keys);
    };

    const QString title = "Title (TIT2 / TITLE)";
    typeSlowly({"Num_Lock", "Menu", "Down", "Down", "Down", "Return"});
    ASSERT_TRUE(eventually([&] { return !ScreenReader::describe(title).isEmpty(); }));
    QThread::msleep(600);
    // The key that types 8 while NumLock is on.
    pressKeys("KP_Up");
    EXPECT_TRUE(reader.awaitTaking({"KP_8", "KP_Up"}));
    const QString tagged = ScreenReader::texts(title).join(u'\n');
    EXPECT_TRUE(tagged.contains("\tAria\t")) << tagged.toStdString();
    EXPECT_FALSE(tagged.contains(u'8')) << tagged.toStdString();

    const QString addFolder = "Choose music folders to scan";
    pressKeys("ctrl+comma");
    ASSERT_TRUE(eventually([] { return !ScreenReader::describe("Add Folder").isEmpty(); }));
    // Once the reader has answered for the four events of those keys.
    QThread::msleep(1500);
    pressKeys("KP_Enter");
    EXPECT_TRUE(reader.awaitTaking({"KP_Enter"}));
    EXPECT_TRUE(ScreenReader::describe(addFolder).isEmpty())
        << ScreenReader::describe(addFolder).join(u'\n').toStdString();
}

TEST(ScreenReader, OrcaHearsEachToggleOfThePlayerTurnAndTheSettingsPageOpenedByItsKey) {
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    // Its mode is in its name, which Orca says as a message when it changes, from all to one too, where the button
    // stays checked.
    ScreenReader::focus("Repeat: off");
    EXPECT_EQ(orca.awaitSaying("Repeat: off").last(), "Repeat: off check box not checked.");
    for (const char* mode : {"Repeat: all", "Repeat: one", "Repeat: off"}) {
        pressKeys("space");
        EXPECT_EQ(orca.awaitSaying(mode).last(), mode);
    }
    EXPECT_TRUE(eventually([] {
        return ScreenReader::describe("Repeat: off") == QStringList{"check box | Repeat: off | focusable focused"};
    })) << ScreenReader::describe("Repeat: off").join(u'\n').toStdString();

    // An on/off button; the settings page opened by its key, which takes the focus; a switch and a choice there; and
    // a destination of the sidebar, which keeps the focus.
    const QString gapless = "Gapless Playback (Pre-schedule matching sample-rate next track seamlessly)";
    struct Toggle {
        QString control;
        QString reached;
        std::vector<QString> turns;
    };
    for (const auto& [control, reached, turns] :
        std::vector<Toggle>{{"Shuffle", "Shuffle check box not checked.", {"checked", "not checked"}},
            {"ctrl+comma", "Settings & Logs panel.", {}}, {gapless, gapless + " check box checked.", {"not checked"}},
            {"Mirrored Pulse", "not selected radio button", {"selected"}},
            {"Batch Tag Editor", "not selected radio button", {"selected"}}}) {
        if (control == "ctrl+comma")
            pressKeys(control);
        else
            ScreenReader::focus(control);
        EXPECT_THAT(orca.awaitSaying(reached), testing::Contains(reached)) << control.toStdString();
        for (const QString& state : turns) {
            pressKeys("space");
            orca.awaitTurning(state);
        }
    }
}

/// A song of two minutes, written before the player starts.
struct AriaWritten {
    AriaWritten() { writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 8000 * 120, {8000, 1})); }
};

/// Orca listening to the player, whose studio window has the keyboard, and the song pressed in the track list.
struct OrcaAndAriaPressed : AriaWritten {
    OrcaAndAriaPressed() {
        player.awaitLibrary();
        studioWindow.activate();
        ScreenReader::pressRow("Tracks", "Aria");
    }

    Orca orca;
    RunningPlayer player;
};

TEST(ScreenReader, TheNowPlayingHeartSaysWhetherTheTrackIsAFavouriteAndOrcaHearsItTurnFromEitherHeart) {
    OrcaAndAriaPressed started;
    Orca& orca = started.orca;
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing Aria"));

    ScreenReader::focus("Favorite");
    EXPECT_EQ(orca.awaitSaying("Favorite").last(), "Favorite check box not checked.");
    pressKeys("space");
    orca.awaitTurning("checked");
    EXPECT_THAT(ScreenReader::describe("Favorite"), testing::Contains("check box |  | focusable focused checked"));
    // Turned back by the list's heart, while the reader stays on the bar's.
    ScreenReader::toggleInRow("Tracks", "Aria", "Favorite");
    orca.awaitTurning("not checked");
}

/// Orca listening to the player, whose studio window has the keyboard on All Tracks in the sidebar.
struct OrcaOnAllTracks {
    OrcaOnAllTracks() {
        player.awaitLibrary();
        studioWindow.activate();
        ScreenReader::focus("All Tracks");
        orca.awaitSaying("All Tracks");
    }

    Orca orca;
    RunningPlayer player;
};

/// Orca listening to the player, whose settings page the settings key has opened, with Add Folder heard.
struct OrcaOnSettings {
    OrcaOnSettings() {
        player.awaitLibrary();
        studioWindow.activate();
        pressKeys("ctrl+comma");
        orca.awaitSaying("Add Folder push button");
    }

    Orca orca;
    RunningPlayer player;
};

TEST(ScreenReader, UpAndDownMoveThroughTheSidebarsDestinationsAsThroughAGroupOfRadioButtons) {
    OrcaOnAllTracks started;
    Orca& orca = started.orca;
    // Each is chosen as it is reached, and heard so; Up at the first goes nowhere.
    for (const auto& [key, destination] : std::vector<std::pair<QString, QString>>{
             {"Down", "Albums"}, {"Down", "Artists"}, {"Up", "Albums"}, {"Up", "All Tracks"}}) {
        pressKeys(key);
        const QStringList heard = orca.awaitSaying(destination);
        EXPECT_THAT(heard, testing::Contains("selected radio button")) << key.toStdString();
        EXPECT_EQ(heard.last(), destination + ".") << key.toStdString();
        // Captured by name: a lambda may not capture a structured binding under every compiler of the checks.
        const QString& reached = destination;
        EXPECT_TRUE(eventually([&] {
            return ScreenReader::describe(reached).contains("radio button |  | focusable focused checked");
        })) << ScreenReader::describe(reached).join(u'\n').toStdString();
    }
    pressKeys("Up");
    pressKeys("Down");
    EXPECT_EQ(orca.awaitSaying("Albums").last(), "Albums.");
    // The destinations are one group through all the sections, past the button that makes a playlist.
    ScreenReader::focus("Missing Metadata");
    orca.awaitSaying("radio button");
    for (const auto& [key, destination] :
        std::vector<std::pair<QString, QString>>{{"Down", "Synced Lyrics (.lrc)"}, {"Up", "Missing Metadata"}}) {
        pressKeys(key);
        orca.awaitSaying(destination);
        EXPECT_EQ(orca.awaitSaying("radio button").last(), "selected radio button") << key.toStdString();
    }
}

TEST(ScreenReader, OrcaHearsTheTagEditorsFirstFieldFromARowsMenuAndFromBatchTag) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    // A notice is heard as it shows, wherever the focus is.
    orca.awaitSaying("notification Library updated: 1 tracks");
    studioWindow.activate();
    // Where the focus was when the user went to the row, as a reader moves without it.
    ScreenReader::focus("All Tracks");
    orca.awaitSaying("All Tracks");

    const QString field = "Title (TIT2 / TITLE) text";
    // The page is heard by its name, not with the texts of its cards read out as its labels before the field: Orca
    // walked the whole page for them while its own keys waited.
    const auto readsThePageOut = [](const QStringList& heard) {
        return heard.join(u'\n').contains("Batch Tag & Album Art Studio");
    };
    // The menu and its first item are heard as it opens, without a key, and Down goes on from there.
    ScreenReader::showMenuOfRow("Tracks", "Aria");
    const QStringList menu = orca.awaitSaying("Play Now");
    EXPECT_EQ(menu.sliced(menu.size() - 2), (QStringList{"popup menu.", "Play Now."}))
        << menu.join(" | ").toStdString();
    for (const char* item : {"Play Next", "Add to Queue", "Edit Tags…"}) {
        pressKeys("Down");
        orca.awaitSaying(item);
    }
    pressKeys("Return");
    const QStringList opened = orca.awaitSaying(field);
    EXPECT_THAT(opened, testing::Contains("Batch Tag Editor panel.")) << opened.join(" | ").toStdString();
    EXPECT_FALSE(readsThePageOut(opened)) << opened.join(" | ").toStdString();

    // The library's Batch Tag button, from the keyboard. The page comes in place of the one with the focus, and is
    // heard by its name before its field, rather than as a nameless panel with all its texts and then again by name.
    ScreenReader::pressButton("All Tracks");
    ScreenReader::focus("Batch Tag");
    orca.awaitSaying("Batch Tag push button");
    pressKeys("space");
    const QStringList batch = orca.awaitSaying(field);
    EXPECT_THAT(batch, testing::Contains("Batch Tag Editor panel.")) << batch.join(" | ").toStdString();
    EXPECT_THAT(batch, testing::Not(testing::Contains("panel."))) << batch.join(" | ").toStdString();
    EXPECT_FALSE(readsThePageOut(batch)) << batch.join(" | ").toStdString();
}

TEST(ScreenReader, TheMiniBarTakesTheKeyboardOnItsFirstButtonAndEscapeGivesTheStudioBackAsItWas) {
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ScreenReader::focus("Shuffle");
    orca.awaitSaying("Shuffle check box");

    pressKeys("ctrl+shift+m");
    ASSERT_TRUE(eventually([] { return miniBarWindow.isShown(); }));
    const QStringList shown = orca.awaitSaying("Previous push button");
    EXPECT_THAT(shown, testing::Contains("RavoMusic Mini Bar frame.")) << shown.join(" | ").toStdString();
    for (const char* button : {"Play / Pause push button.", "Next push button."}) {
        pressKeys("Tab");
        EXPECT_EQ(orca.awaitSaying(button).last(), button);
    }
    pressKeys("Escape");
    EXPECT_TRUE(eventually([] { return studioWindow.isShown() && !miniBarWindow.isShown(); }));
    orca.awaitSaying("Shuffle check box");
}

TEST(ScreenReader, OrcaHearsTheStyleInUseInTheVisualizerMenuAndTheCountThatSelectAllLibraryMakes) {
    for (const char* title : {"Aria", "Bourrée", "Canon"})
        writeSong(FilePath(QString(title) + ".flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ScreenReader::focus("Visualizer Style: Neon Equalizer");
    orca.awaitSaying("Visualizer Style: Neon Equalizer push button");
    // A menu opened by a key is heard with its first item as it opens, and Down goes on from there.
    pressKeys("space");
    const QStringList menu = orca.awaitSaying("Neon Equalizer");
    EXPECT_EQ(menu.sliced(menu.size() - 2), (QStringList{"popup menu.", "Neon Equalizer checked."}))
        << menu.join(" | ").toStdString();
    pressKeys("Down");
    // Nothing of the window under the menu, while it shows or as it closes.
    QStringList said = orca.awaitSaying("Mirrored Pulse");
    EXPECT_EQ(said.last(), "Mirrored Pulse.");
    pressKeys("Escape");
    said << orca.awaitSaying("Visualizer Style: Neon Equalizer push button");
    EXPECT_FALSE(said.join(u' ').contains("frame")) << said.join(" | ").toStdString();

    ScreenReader::pressButton("Batch Tag Editor");
    ASSERT_TRUE(eventually([] { return !ScreenReader::describe("Select All Library").isEmpty(); }));
    ScreenReader::focus("Select All Library");
    orca.awaitSaying("Select All Library push button");
    pressKeys("space");
    orca.awaitSaying("notification Editing 3 track(s)");

    // The window's menu, from its key.
    pressKeys("F10");
    const QStringList mainMenu = orca.awaitSaying("RavoMusic.");
    EXPECT_EQ(mainMenu.sliced(mainMenu.size() - 2), (QStringList{"popup menu.", "RavoMusic."}))
        << mainMenu.join(" | ").toStdString();
}

// However a menu opens from a row, by its keys or the window's, Orca stays in it while it shows, and says nothing of
// the window under it; Escape gives it the row back.
TEST(ScreenReader, OrcaStaysInAMenuUntilEscapeAndThenHearsTheRowItCameFrom) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ASSERT_TRUE(eventually([] { return !ScreenReader::rows("Tracks").filter("Aria").isEmpty(); }));
    studioWindow.click(ScreenReader::whereIsRow("Tracks", "Aria") - studioWindow.frame().topLeft());
    orca.awaitSaying("Aria");
    struct Case {
        QString keys;
        QString item;
    };
    for (const auto& [keys, item] :
        std::vector<Case>{{"Menu", "Play Now."}, {"shift+F10", "Play Now."}, {"F10", "RavoMusic."}}) {
        pressKeys(keys);
        const QStringList opened = orca.awaitSaying(item);
        EXPECT_EQ(opened.sliced(opened.size() - 2), (QStringList{"popup menu.", item}))
            << opened.join(" | ").toStdString();
        pressKeys("Escape");
        const QStringList closed = orca.awaitSaying("Aria");
        EXPECT_FALSE(closed.join(u' ').contains("frame"))
            << keys.toStdString() << ": " << closed.join(" | ").toStdString();
    }
}

TEST(ScreenReader, OrcaSpeaksThePositionOfAPlayingTrackOnceASecond) {
    OrcaAndAriaPressed started;
    Orca& orca = started.orca;
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing Aria"));

    ScreenReader::focus("Position");
    orca.awaitSaying("Position slider");
    const auto position = [] {
        return parseDouble(QString::fromUtf8(runTool("playerctl", {"--player=RavoMusic", "position"})).trimmed())
            .value_or(0);
    };
    const qsizetype before = orca.spoken().size();
    const double start = position();
    ASSERT_TRUE(eventually([&] { return position() >= start + 3; }));
    // Each of three seconds, and at most one more at either end.
    const QStringList said = orca.spoken().mid(before);
    EXPECT_GE(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_LE(said.size(), 5) << said.join(" | ").toStdString();
}

TEST(ScreenReader, TheTrackListTellsItsSizeAndEachRowsPlaceAndOutlivesASearchAndARescan) {
    for (int number = 1; number <= 24; ++number)
        writeSong(FilePath(formatText("Song {:02}.flac", number)), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 24; }));
    const ScreenReader::PlacedItems placed = ScreenReader::places("Tracks", {0, 1, 23});
    EXPECT_EQ(placed.columns, 6);
    ASSERT_EQ(placed.items.size(), 3);
    for (const auto& [item, place] : {std::pair(placed.items[0], 0), {placed.items[1], 1}, {placed.items[2], 23}}) {
        EXPECT_EQ(item.place, place);
        EXPECT_EQ(item.role, "table cell");
        EXPECT_TRUE(item.name.contains(formatText(", Song {:02}, ", place + 1))) << item.name.toStdString();
    }

    // Only the rows in sight show.
    const QStringList inSight = ScreenReader::rows("Tracks");
    EXPECT_GT(inSight.size(), 3);
    EXPECT_LT(inSight.size(), 24);
}

TEST(ScreenReader, ARowThatAReaderHoldsStaysItsTrackOrIsToldGone) {
    const auto song = [](int number) { return formatText("Song {:02}", number); };
    for (int number = 1; number <= 24; ++number)
        writeSong(FilePath(song(number) + ".flac"), {}, TestSound::sine(440, 0.1, 8000 * 60, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 24; }));
    std::vector<int> all(24);
    std::iota(all.begin(), all.end(), 0);
    ScreenReader::HeldList held("Tracks", all);
    // Which song each held row showed at first, by its title among its cells' names.
    const auto shows = [](const QString& found, const QString& title) {
        return found.startsWith("there ") && found.mid(6).split(", ").contains(title);
    };
    std::map<QString, QString> songOf;
    for (const auto& [row, found] : held.check()) {
        for (int number = 1; row != "list" && number <= 24; ++number) {
            if (shows(found, song(number)))
                songOf[row] = song(number);
        }
    }
    ASSERT_EQ(songOf.size(), 24);
    // Each names its own song, or has gone and was told so; those still shown are there.
    const auto expectEachItsOwn = [&](const QString& step, const std::set<QString>& shown) {
        const std::map<QString, QString> now = held.check();
        EXPECT_TRUE(now.at("list").startsWith("there ")) << step.toStdString();
        for (const auto& [row, title] : songOf) {
            const QString& found = now.at(row);
            if (shown.contains(title))
                EXPECT_TRUE(shows(found, title))
                    << step.toStdString() << ": " << title.toStdString() << " " << found.toStdString();
            else
                EXPECT_EQ(found, "gone told") << step.toStdString() << ": " << title.toStdString();
        }
    };
    std::set<QString> everySong;
    for (const auto& [row, title] : songOf)
        everySong.insert(title);

    // A file opened into the running player comes first.
    EXPECT_EQ(RunningPlayer({writeSong(FilePath("New.flac")).text()}).awaitExit(), 0);
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 25; }));
    expectEachItsOwn("open", everySong);

    writeSong(FilePath("Song 25.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    ScreenReader::pressButton("Scan");
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 26; }));
    expectEachItsOwn("rescan", everySong);

    // The playing track, favoured, is a new record of the same track.
    ScreenReader::pressRow("Tracks", song(3));
    ASSERT_TRUE(RunningPlayer::comesToPlay("Playing " + song(3)));
    ScreenReader::pressInRow("Tracks", song(3), "Favorite");
    ASSERT_TRUE(
        eventually([] { return ScreenReader::describe("Favorite").contains("check box |  | focusable checked"); }));
    expectEachItsOwn("favourite", everySong);
    // The heart's cell is read as a check box in a table, which the reader toggles and hears to be on or off.
    EXPECT_TRUE(ScreenReader::describe("Favorite").contains("table cell |  | checked"));
    ScreenReader::toggleInRow("Tracks", song(3), "Favorite");
    ASSERT_TRUE(eventually([] { return !ScreenReader::describe("Favorite").contains("table cell |  | checked"); }));
    expectEachItsOwn("favourite taken back", everySong);

    ScreenReader::setText("Search tracks, artists, albums, FLAC…", "song 1");
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 10; }));
    std::set<QString> found;
    for (int number = 10; number <= 19; ++number)
        found.insert(song(number));
    expectEachItsOwn("search", found);
    ScreenReader::setText("Search tracks, artists, albums, FLAC…", "");
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 26; }));
    expectEachItsOwn("search cleared", found);

    // Most Played orders the tracks by their plays, so a play moves them: songs 15 and 13 come among those played
    // once, and then 16 goes first and 13 before 15.
    const auto play = [](const QString& title) {
        ScreenReader::pressRow("Tracks", title);
        ASSERT_TRUE(RunningPlayer::comesToPlay("Playing " + title));
    };
    const auto firstRows = [] {
        QStringList titles;
        for (const QString& row : ScreenReader::rows("Tracks"))
            titles << row.split(", ").filter("Song ").value(0);
        return titles.mid(0, 3);
    };
    ScreenReader::setText("Search tracks, artists, albums, FLAC…", "song 1");
    ASSERT_TRUE(eventually([] { return ScreenReader::places("Tracks", {}).count == 10; }));
    for (const int number : {15, 16, 15, 13})
        play(song(number));
    ScreenReader::pressButton("Most Played");
    ASSERT_TRUE(eventually([&] { return firstRows().value(0) == song(15); })) << firstRows().join(u' ').toStdString();
    const std::set<QString> played{song(13), song(15), song(16)};
    expectEachItsOwn("most played", played);
    for (const int number : {16, 13, 16})
        play(song(number));
    ASSERT_TRUE(eventually([&] {
        return firstRows() == QStringList{song(16), song(13), song(15)};
    })) << firstRows().join(u' ').toStdString();
    expectEachItsOwn("more played", played);
}

TEST(ScreenReader, ALongTrackListTellsItsTrueSize) {
    storeLargeLibrary(100'000);
    RunningPlayer player;
    player.awaitLibrary();
    ScreenReader::PlacedItems placed;
    ASSERT_TRUE(eventually([&] { return (placed = ScreenReader::places("Tracks", {0, 99'999})).count == 100'000; }));
    EXPECT_EQ(placed.items.at(0).place, 0);
    EXPECT_EQ(placed.items.at(1).place, 99'999);
    EXPECT_FALSE(placed.items.at(1).name.isEmpty());
}

// Finding no cell at a point inside a table, Orca looks for one among all its children, every cell of every row: at the
// end of the track list, in the padding under its last row, its flat review never ended.
TEST(ScreenReader, OrcasFlatReviewFindsTheRowsInSightAtTheEndOfAListOf100000AndAfterASearch) {
    storeLargeLibrary(100'000);
    RunningPlayer player;
    player.awaitLibrary();
    ASSERT_TRUE(eventually([&] { return ScreenReader::places("Tracks", {}).count == 100'000; }));
    Orca orca;
    studioWindow.activate();
    ScreenReader::focus("Sample 96kHz WAV");
    orca.awaitSaying("Sample 96kHz WAV");
    pressKeys("Tab");
    orca.awaitSaying("table with");
    for (const char* key : {"Home", "Next", "Next", "Next", "Next", "Next", "End"})
        pressKeys(key);
    // Orca's key for the flat review's current line, KP_8, on the keypad without Num Lock.
    pressKeys("KP_Up");
    EXPECT_THAT(orca.awaitLogging("Last cell:").toStdString(), testing::HasSubstr("(row: 99999)"));
    orca.awaitLogging("FLAT REVIEW: On line");

    // One album, with room to spare below it.
    ScreenReader::setText("Search tracks, artists, albums, FLAC…", "album numbered 9999");
    ASSERT_TRUE(eventually([&] { return ScreenReader::places("Tracks", {}).count == 10; }));
    pressKeys("KP_Subtract");
    orca.awaitSaying("Leaving flat review");
    pressKeys("KP_Up");
    EXPECT_THAT(orca.awaitLogging("Last cell:").toStdString(), testing::HasSubstr("(row: 9)"));
    orca.awaitLogging("FLAT REVIEW: On line");
}

TEST(ScreenReader, OrcaQuitsWhenToldThoughNothingHappensOnTheDesktop) {
    // With nothing to hear, it has no code of its own running when the signal comes, as after a test's last event.
    const Orca orca;
}

TEST(ScreenReader, OrcaQuitsWhenToldAsItWritesItsLog) {
    // It is told mid-line as often as not, as it is just after the line that a test waited for, and a handler run
    // inside that write cannot write to the same log: a TERM spent there left it running as if never told.
    for (int time = 1; time <= 5; ++time) {
        SCOPED_TRACE(time);
        const Orca orca(Orca::Writing::FromTheStart);
    }
}

/// Clicks into the track list, which gives it the keyboard, and hears Orca say how long it is: it asks the table, where
/// it would count a list's items one by one over the bus.
void expectOrcaToSayTheListHas(int count) {
    RunningPlayer player;
    player.awaitLibrary();
    ASSERT_TRUE(eventually([&] { return ScreenReader::places("Tracks", {}).count == count; }));
    // Orca quits before the player: told to quit just after a player that the sanitizers slow down had ended with a
    // large library, it did not quit at all.
    Orca orca;
    studioWindow.activate();
    studioWindow.click({600, 400});
    EXPECT_THAT(orca.awaitSaying("table with"),
        testing::IsSupersetOf({QString("Tracks."), formatText("table with {} rows 6 columns.", count)}));
}

TEST(ScreenReader, OrcaSaysHowManyTracksTheListHas) {
    for (int number = 1; number <= 24; ++number)
        writeSong(FilePath(formatText("Song {:02}.flac", number)), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    expectOrcaToSayTheListHas(24);
}

TEST(ScreenReader, OrcaSaysHowManyTracksAListOf100000Has) {
    storeLargeLibrary(100'000);
    expectOrcaToSayTheListHas(100'000);
}

// The settings page: each watched folder is a stop for Tab, heard by its path in the list of watched folders, and
// the log is one stop, whose entries a reader walks with the arrows as the items of a list elsewhere on the desktop.
TEST(ScreenReader, TabReachesEachWatchedFolderAndTheLogWhoseEntriesTheArrowsWalk) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    // Each run logs its scan.
    RunningPlayer().awaitLibrary();
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    const auto openSettings = [] {
        pressKeys("ctrl+comma");
        ASSERT_TRUE(eventually([] { return !ScreenReader::describe("Add Folder").isEmpty(); }));
    };
    openSettings();
    // From the first control, Add Folder, round the whole page.
    const QStringList stops = ScreenReader::focusAfter(QStringList(60, "Tab"));
    const std::string all = stops.join(u'\n').toStdString();
    const QString folder = "list item\t" + MusicAppConfig::defaultMusicFolderPath().text();
    const qsizetype folderAt = stops.indexOf(folder);
    ASSERT_GT(folderAt, 0) << all;
    EXPECT_EQ(stops[folderAt - 1], "push button\tRescan Now") << all;
    // Its Remove says which folder it removes.
    EXPECT_EQ(stops.value(folderAt + 1), "push button\tRemove " + MusicAppConfig::defaultMusicFolderPath().text())
        << all;
    const QRegularExpression entry(R"(^list item\t\d\d:\d\d:\d\d (DEBUG|INFO|WARN|ERROR) \[\w+\] .+)");
    const qsizetype entryAt = stops.indexOf(entry);
    ASSERT_GT(entryAt, 0) << all;
    EXPECT_EQ(stops[entryAt - 1], "push button\tClear") << all;
    // One stop, however many entries it shows.
    EXPECT_EQ(stops.filter(entry).size(), 1) << all;

    openSettings();
    const QStringList walked =
        ScreenReader::focusAfter(QStringList(int(entryAt + 1), "Tab") + QStringList{"Down", "Down", "Up", "Tab"});
    const std::string walk = walked.join(u'\n').toStdString();
    ASSERT_EQ(walked.size(), entryAt + 5) << walk;
    const QStringList arrows = walked.sliced(entryAt);
    EXPECT_EQ(arrows[0], stops[entryAt]) << walk;
    EXPECT_TRUE(entry.match(arrows[1]).hasMatch() && arrows[1] != arrows[0]) << walk;
    EXPECT_TRUE(entry.match(arrows[2]).hasMatch() && arrows[2] != arrows[1]) << walk;
    EXPECT_EQ(arrows[3], arrows[1]) << walk;
    // Tab leaves the log from any entry.
    EXPECT_EQ(arrows[4], stops.value(entryAt + 1)) << walk;
}

TEST(ScreenReader, OrcaHearsAWatchedFolderByItsPathAndWalksTheLogsEntries) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    RunningPlayer().awaitLibrary();
    OrcaOnSettings started;
    Orca& orca = started.orca;
    ScreenReader::focus("Rescan Now");
    orca.awaitSaying("Rescan Now push button");
    pressKeys("Tab");
    const QString path = MusicAppConfig::defaultMusicFolderPath().text();
    const QStringList folder = orca.awaitSaying(path);
    EXPECT_THAT(
        folder, testing::IsSupersetOf({QString("Watched Music Folders."), QString("List with 1 item."), path + "."}))
        << folder.join(" | ").toStdString();

    ScreenReader::focus("Clear");
    orca.awaitSaying("Clear push button");
    const QRegularExpression entry(R"(^\d\d:\d\d:\d\d INFO \[\w+\] .+)");
    pressKeys("Tab");
    const QStringList log = orca.awaitSaying(" INFO [");
    // The log's name and size, once, as a list box's: "Rotating Runtime Logs List with 3 items".
    EXPECT_EQ(log.filter(QRegularExpression(R"(^Rotating Runtime Logs List with \d+ items)")).size(), 1)
        << log.join(" | ").toStdString();
    EXPECT_TRUE(entry.match(log.last()).hasMatch()) << log.join(" | ").toStdString();
    pressKeys("Down");
    const QString next = orca.awaitSaying(" INFO [").last();
    EXPECT_TRUE(entry.match(next).hasMatch() && next != log.last()) << next.toStdString();
}

// A watched folder's Remove takes its row away with the focus, which the list of watched folders then has, and Orca
// says so: it asks of the control that it leaves as it presents the next, and with the row deleted at once it said
// nothing at all of where the focus went.
TEST(ScreenReader, OrcaHearsTheListOfWatchedFoldersTakeTheFocusFromTheFolderRemoved) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    OrcaOnSettings started;
    Orca& orca = started.orca;
    const QString remove = "Remove " + MusicAppConfig::defaultMusicFolderPath().text();
    ScreenReader::focus(remove);
    orca.awaitSaying(remove + " push button");
    pressKeys("space");
    EXPECT_EQ(orca.awaitSaying("Watched Music Folders").last(), "Watched Music Folders.");
}

// Return in the folder dialog while its list of completions shows gives the studio back with its control heard, and a
// key then is heard as ever. The window system gave the studio the keyboard before the list had gone, while Qt took
// the program to be in the list still, and left it with no active window: a reader then heard no key and no control.
TEST(ScreenReader, OrcaHearsTheControlItCameFromWhenTheFolderDialogClosesOverItsListOfCompletions) {
    const QDir crates(QDir::home().filePath("Crates"));
    for (const char* folder : {"alpha", "alphabet"})
        ASSERT_TRUE(crates.mkpath(folder));
    OrcaOnSettings started;
    Orca& orca = started.orca;
    pressKeys("space");
    ASSERT_FALSE(orca.awaitSaying("Choose music folders to scan").last().isEmpty());
    runTool("xdotool", {"type", "--delay", "50", crates.filePath("alpha")});
    // The list offers both.
    ASSERT_TRUE(eventually([] { return !ScreenReader::describe("alphabet").isEmpty(); }));
    pressKeys("Return");
    EXPECT_THAT(orca.awaitSaying("Add Folder push button"), testing::Contains("Add Folder push button."));
    pressKeys("Tab");
    EXPECT_THAT(orca.awaitSaying("Rescan Now"), testing::Contains("Rescan Now push button."));
}

// Write Tags is disabled while its job runs, and the focus stays on it, where the reader still reads it: Qt hands the
// focus of a control that turns disabled on, and the reader was left on a nameless panel.
TEST(ScreenReader, TheFocusStaysOnWriteTagsWhileItIsBusyAndAfter) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ScreenReader::showMenuOfRow("Tracks", "Aria");
    orca.awaitSaying("Play Now");
    for (const char* item : {"Play Next", "Add to Queue", "Edit Tags…"}) {
        pressKeys("Down");
        orca.awaitSaying(item);
    }
    pressKeys("Return");
    orca.awaitSaying("Title (TIT2 / TITLE) text");
    const QString write = "Write Tags to 1 Track(s)";
    ScreenReader::focus(write);
    orca.awaitSaying(write + " push button");
    pressKeys("space");
    const QStringList heard = orca.awaitSaying("Updated tags on 1 track(s)");
    EXPECT_TRUE(heard.filter("panel").isEmpty()) << heard.join(" | ").toStdString();
    EXPECT_TRUE(eventually([&] {
        return ScreenReader::describe(write).contains("push button |  | focusable focused");
    })) << ScreenReader::describe(write).join(u'\n').toStdString();
}

/// How many events of its kind the reader hears from now until the player tells none for a quarter of a second; -1 if
/// the reader stops answering.
int toldUntilQuiet(ScreenReader::CountedEvents& events) {
    int told = 0;
    for (int more = events.count(); more != 0; more = events.count()) {
        if (more < 0)
            return -1;
        told += more;
        QThread::msleep(250);
    }
    return told;
}

bool isNamedCheckedOrFocused(const QString& name, const QString& state) {
    return ScreenReader::describe(name).join(u'\n').contains(state);
}

// A page that comes is told to a reader in few events, with all that it holds: told of each of its views as it was
// shown, Orca worked through a hundred and more before it heard the page, while its own keys went on to the player.
// Every kind counts, as Orca takes each from its queue in turn: a view that shows is told by its state as well as by
// its coming. The field that takes the focus as a page opens is still heard, as the tag editor's first field is by
// Orca above.
TEST(ScreenReader, APageThatComesIsToldInFewEvents) {
    writeSong(FilePath("Aria.flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ScreenReader::CountedEvents told("object:");
    const auto expectFewOnceIn = [&](const QString& page, const QString& name, const QString& state) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(eventually([&] { return isNamedCheckedOrFocused(name, state); }));
        EXPECT_LE(toldUntilQuiet(told), 30);
    };
    for (const char* page :
        {"Favorites", "Hi-Res / Lossless", "Play Queue", "Albums", "Artists", "Synced Lyrics (.lrc)",
            "Batch Tag Editor", "Duplicate Finder", "DAC & 10-Band EQ", "Settings & Logs", "All Tracks"}) {
        ScreenReader::pressButton(page);
        expectFewOnceIn(page, page, "checked");
    }
    pressKeys("ctrl+comma");
    expectFewOnceIn("Settings by its key", "Settings & Logs", "checked");
    ScreenReader::pressButton("All Tracks");
    expectFewOnceIn("All Tracks again", "All Tracks", "checked");

    const QString field = "Title (TIT2 / TITLE)";
    ScreenReader::showMenuOfRow("Tracks", "Aria");
    ASSERT_TRUE(eventually([] { return !ScreenReader::describe("Edit Tags…").isEmpty(); }));
    // What the menu tells as the keys move through it is not the page's.
    for (const char* key : {"Down", "Down", "Down"})
        pressKeys(key);
    ASSERT_TRUE(eventually([] { return isNamedCheckedOrFocused("Edit Tags…", "focused"); }));
    toldUntilQuiet(told);
    pressKeys("Return");
    expectFewOnceIn("Edit Tags… in a row's menu", field, "focused");

    ScreenReader::pressButton("All Tracks");
    expectFewOnceIn("All Tracks after the tag editor", "All Tracks", "checked");
    ScreenReader::focus("Batch Tag");
    pressKeys("space");
    expectFewOnceIn("Batch Tag", field, "focused");
}

// The settings page comes with its final names: a reader was told of a new name for the place that the page takes and
// for each entry of the log, filled a turn after the page showed, and Orca worked through each before it answered its
// own keys.
TEST(ScreenReader, TheSettingsPageComesWithItsNames) {
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ScreenReader::CountedEvents renamed("object:property-change:accessible-name");
    pressKeys("ctrl+comma");
    ASSERT_TRUE(eventually([] { return isNamedCheckedOrFocused("Add Folder", "focused"); }));
    EXPECT_EQ(toldUntilQuiet(renamed), 0);
}

// Orca's Where Am I is the keypad's Enter, which is also the key that answers an alert: Qt tries a key against the
// shortcuts before any window is told of it, so that a busy reader that took the key still had the alert create a
// playlist, as if the key had been left to the player.
TEST(ScreenReader, AKeyThatABusyReaderTakesForItselfAnswersNoAlertByItsShortcut) {
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    ScreenReader::SlowKeys reader(std::chrono::milliseconds(300), {"KP_Enter"});
    ScreenReader::pressButton("New Playlist");
    ASSERT_TRUE(eventually([] { return !ScreenReader::describe("Playlist Name").isEmpty(); }));
    ScreenReader::setText("Playlist Name", "Road");
    ScreenReader::focus("Playlist Name");
    pressKeys("KP_Enter");
    EXPECT_TRUE(reader.awaitTaking({"KP_Enter"}));
    // The keys go on in the order they came, so once the next has typed, the reader's is done with.
    pressKeys("s");
    EXPECT_TRUE(eventually([] { return ScreenReader::texts("Playlist Name").join(u'\n').contains("\tRoads\t"); }));
    EXPECT_FALSE(ScreenReader::describe("Create").isEmpty());
    EXPECT_TRUE(ScreenReader::describe("Road").isEmpty() && ScreenReader::describe("Roads").isEmpty());
    // A key that it leaves to the player still answers the alert.
    pressKeys("Return");
    EXPECT_TRUE(eventually([] { return !ScreenReader::describe("Roads").isEmpty(); }));
}

// Orca's Where Am I half a second after the settings key, on a loaded machine, tells where the focus is and presses
// nothing, and the page is still heard by its name. Qt told Orca that each of the page's two hundred views showed, and
// Orca read every title inside its buttons as a label of the page: it worked through all that before it answered the
// key, later than the key holder waits, so that the key went on to Add Folder, which then had the focus. It still
// walked every card of the page for its labels, and read their headings out before Add Folder: on a machine loaded
// far past its cores that took long enough to let the key through.
TEST(ScreenReader, OrcasWhereAmIJustAfterTheSettingsKeyPressesNothingOnALoadedMachine) {
    OrcaOnAllTracks started;
    Orca& orca = started.orca;
    const LoadedMachine load;
    pressKeys("ctrl+comma");
    QThread::msleep(500);
    pressKeys("KP_Enter");
    const QStringList said = orca.awaitSaying("Add Folder push button");
    ASSERT_GE(said.size(), 2);
    EXPECT_EQ(said.at(said.size() - 2), "Settings & Logs panel.");
    orca.awaitLogging("Handler is Perform the basic Where Am I operation");
    // Long enough for the dialog to show, had the key gone on.
    QThread::sleep(2);
    const QString addFolder = "Choose music folders to scan";
    EXPECT_TRUE(ScreenReader::describe(addFolder).isEmpty())
        << ScreenReader::describe(addFolder).join(u'\n').toStdString();
}

// The settings key on the settings page scrolled to its end gives Add Folder the focus where it shows, and a reader
// that moves to a control far below, or to a watched folder from there, brings it into sight: only Tab and the arrows
// did, and the focus went to a control that showed nowhere while Orca said its name.
TEST(ScreenReader, TheSettingsKeyAndAReaderBringTheControlThatTheyFocusIntoSight) {
    OrcaOnAllTracks started;
    Orca& orca = started.orca;
    pressKeys("ctrl+comma");
    orca.awaitSaying("Add Folder push button");
    ScreenReader::focus("Clear");
    orca.awaitSaying("Clear push button");
    EXPECT_TRUE(eventually([] { return ScreenReader::isInSight("Clear"); }));
    ASSERT_FALSE(ScreenReader::isInSight("Add Folder"));

    pressKeys("ctrl+comma");
    EXPECT_EQ(orca.awaitSaying("Add Folder").last(), "Add Folder push button.");
    EXPECT_TRUE(eventually([] { return ScreenReader::isInSight("Add Folder"); }));

    ScreenReader::focus("Clear");
    orca.awaitSaying("Clear push button");
    const QString folder = MusicAppConfig::defaultMusicFolderPath().text();
    ScreenReader::focus(folder);
    orca.awaitSaying(folder);
    EXPECT_TRUE(eventually([&] { return ScreenReader::isInSight(folder); }));
}

} // namespace
} // namespace ravo
