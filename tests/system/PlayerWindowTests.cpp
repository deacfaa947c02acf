/*
 * Drives a running player from outside, as a user does: xdotool moves the pointer and types, while
 * the window helpers and ScreenReader tell what shows. Songs and settings that a test needs are
 * written before its player starts, so that it finds them there. Windows and playback follow the
 * input with a delay, so a step that depends on a change first waits for it. Several pointer
 * positions are fixed numbers and hold only while the layout stays as it is.
 */
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"

#include <csignal>

namespace ravo {
namespace {

void dragMiniBarBy(QPoint distance) {
    const QPoint grip = miniBarWindow.frame().topLeft() + QPoint(100, 4);
    const QPoint start = miniBarWindow.frame().topLeft();
    runTool("xdotool", formatText("mousemove {} {} mousedown 1", grip.x(), grip.y()).split(u' '));
    // Each try moves the pointer again, so the bar may go further than asked: two tries of {-6,
    // -6} move the pointer by -12 each way. Callers can rely on a move, not on its length. A
    // failed EXPECT still goes on to release the button.
    EXPECT_TRUE(eventually([&] {
        // The "--" keeps a negative distance from being read as an option.
        runTool("xdotool", formatText("mousemove_relative -- {} {}", distance.x(), distance.y()).split(u' '));
        return miniBarWindow.frame().topLeft() != start;
    }));
    runTool("xdotool", {"mouseup", "1"});
}

TEST(PlayerWindows, TheMiniBarStandsInForTheStudioAndBothKeepTheirPlaces) {
    const QRect studioFrame(90, 120, 1100, 700);
    // Outlives the first player, so that the second can be held to it.
    QRect miniBarFrame;
    {
        const RunningPlayer player;
        EXPECT_EQ(studioWindow.frame().size(), QSize(1240, 790));
        studioWindow.run("windowsize", {"1100", "700"});
        studioWindow.run("windowmove", {"90", "120"});
        ASSERT_TRUE(eventually([&] { return studioWindow.frame() == studioFrame; }));

        studioWindow.activate();
        pressKeys("ctrl+w");
        EXPECT_EQ(miniBarWindow.frame(), QRect(598, 924, 404, 50));
        dragMiniBarBy({-6, -6});
        miniBarWindow.click({368, 22});
        ASSERT_TRUE(eventually([] { return studioWindow.isShown() && !miniBarWindow.isShown(); }));

        studioWindow.activate();
        pressKeys("ctrl+shift+m");
        miniBarFrame = miniBarWindow.frame();
        // The wait for the studio below proves something only if it was hidden before.
        EXPECT_TRUE(eventually([] { return !studioWindow.isShown(); }));

        // The bar follows the user to another desktop, where the studio is not.
        runTool("xdotool", {"set_desktop", "1"});
        ASSERT_TRUE(eventually([] { return runTool("xdotool", {"get_desktop"}).trimmed() == "1"; }));
        miniBarWindow.click({368, 22});
        EXPECT_TRUE(eventually([] { return studioWindow.isShown(); }));
    }
    const RunningPlayer player;
    EXPECT_EQ(studioWindow.frame(), studioFrame);
    studioWindow.activate();
    pressKeys("ctrl+m");
    EXPECT_EQ(miniBarWindow.frame(), miniBarFrame);
    // The bar first came up at 598, so the frame kept is the dragged one and not the same default
    // met twice.
    EXPECT_NE(miniBarFrame.x(), 598);
}

// Clicked, a row has the keyboard's attention: the keys that ask for a menu open its menu, on its first item.
TEST(PlayerWindows, TheMenuKeyAndShiftF10OpenTheMenuOfTheSelectedRow) {
    for (const char* title : {"Aria", "Bourrée", "Canon"})
        writeSong(FilePath(QString(title) + ".flac"), {}, TestSound::sine(440, 0.1, 8000 * 120, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    struct Case {
        QString title;
        QString keys;
    };
    for (const Case& asked : std::vector<Case>{{"Bourrée", "Menu"}, {"Canon", "shift+F10"}}) {
        const QString& title = asked.title;
        const QString& keys = asked.keys;
        ASSERT_TRUE(eventually([&title] { return !ScreenReader::rows("Tracks").filter(title).isEmpty(); }));
        // The row's place is on the screen and a click counts from the window's corner, hence the
        // subtraction.
        studioWindow.click(ScreenReader::whereIsRow("Tracks", title) - studioWindow.frame().topLeft());
        pressKeys(keys);
        EXPECT_TRUE(eventually([] { return ScreenReader::describe("Play Now").value(0).startsWith("menu item"); }))
            << keys.toStdString();
        // No arrow key comes first, so the row's song plays only if the menu opened on its first
        // item.
        pressKeys("Return");
        EXPECT_TRUE(RunningPlayer::comesToPlay("Playing " + title)) << keys.toStdString();
    }
}

TEST(PlayerWindows, TheStudioOffersTaskbarsItsIconInTheirSizes) {
    const RunningPlayer player;
    const std::map<int, int> sizes = studioWindow.iconSizes();
    // A size that is missing counts as 0 and fails; 16 needs more than 64, and 256 more than
    // 16384.
    for (const int side : {16, 32, 48, 256})
        EXPECT_GT(sizes.contains(side) ? sizes.at(side) : 0, side * side / 4) << side;
}

TEST(PlayerWindows, StartedInTheTrayItIsDrivenFromThere) {
    MusicLibraryStore().saveConfig({.startInMenuBarOnly = true});
    writeSong("A.flac", {}, TestSound::sine(440, 0.1, 8000 * 120, {8000, 1}));
    RunningPlayer player;
    ASSERT_TRUE(eventually([] { return !MusicLibraryStore().loadLibrary().tracks.isEmpty(); }));
    EXPECT_FALSE(studioWindow.isShown());

    // The icon docks at the right end of the tray.
    const auto clickIcon = [](const char* button) { runTool("xdotool", {"mousemove", "1587", "14", "click", button}); };
    // The second pair is the place on the screen: an icon at 1577, 1 has the pointer's 1587, 14
    // inside it.
    ASSERT_TRUE(eventually([] { return runTool("xwininfo", {"-root", "-tree"}).contains("+0+0  +1577+1"); }));
    clickIcon("2");
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing A"));
    clickIcon("1");
    popoverWindow.click({popoverWindow.frame().width() / 2, 201});
    EXPECT_TRUE(RunningPlayer::comesToPlay("Paused A"));
    runTool("xdotool", {"mousemove", "300", "600", "click", "1"});
    // The next click on the icon has to open the popover anew, so the old one must have gone.
    EXPECT_TRUE(eventually([] { return !popoverWindow.isShown(); }));

    clickIcon("1");
    const QPoint quitButton(286, 318);
    popoverWindow.click(quitButton);
    EXPECT_EQ(player.awaitExit(), 0);
}

// A reader that listens for keys has the player hold each key until the reader answers. The popover, closed by
// Escape, still had the key's release held for it as it went, and nothing of that key may be left (which the leak
// checker of the sanitizer build finds as the player ends).
TEST(PlayerWindows, TheTrayPopoverClosedByEscapeWhileABusyReaderListensLeavesNothingOfTheKey) {
    MusicLibraryStore().saveConfig({.startInMenuBarOnly = true});
    RunningPlayer player;
    ASSERT_TRUE(eventually([] { return runTool("xwininfo", {"-root", "-tree"}).contains("+0+0  +1577+1"); }));
    // Declared after the player, the reader still listens while the player ends, and goes before
    // it.
    const ScreenReader::SlowKeys reader;
    runTool("xdotool", {"mousemove", "1587", "14", "click", "1"});
    ASSERT_TRUE(eventually([] { return popoverWindow.isShown(); }));
    runTool("xdotool", {"key", "Escape"});
    EXPECT_TRUE(eventually([] { return !popoverWindow.isShown(); }));
    EXPECT_EQ(player.endWith(SIGTERM), 0);
}

} // namespace
} // namespace ravo
