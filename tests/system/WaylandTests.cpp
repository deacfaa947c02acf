// The player on a Wayland desktop without X.

#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"

#include <csignal>

namespace ravo {
namespace {

/// What the compositor shows, a line for each window among others.
std::string sceneGraph() try { return runTool("weston-debug", {"scene-graph"}).toStdString(); } catch (const Error&) {
    return {};
}

bool shows(const char* window) {
    return sceneGraph().find(formatText("top-level window '{}'", window).toStdString()) != std::string::npos;
}

class Wayland : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        qputenv("QT_QPA_PLATFORM", "wayland");
        // For a build with the leak checker. The whole stack of an allocation names the library that made it. The path
        // is quoted, since the options are split at spaces and colons, which the clone's folder may hold.
        const QByteArray suppressions =
            "suppressions=\"" + sourceFile("tests/system/wayland-client.supp").bytes() + '"';
        qputenv("LSAN_OPTIONS", qgetenv("LSAN_OPTIONS") + ':' + suppressions + ":fast_unwind_on_malloc=0");
    }
};

TEST_F(Wayland, ThePlayerShowsItsWindowPlaysAndQuitsWithoutX) {
    const FilePath song = writeSong("A.flac");
    // Named as a session would, and chosen by the player itself.
    for (const char* platform : {"wayland", ""}) {
        SCOPED_TRACE(platform);
        if (*platform)
            qputenv("QT_QPA_PLATFORM", platform);
        else
            qunsetenv("QT_QPA_PLATFORM");
        RunningPlayer player({song.text()});
        EXPECT_TRUE(RunningPlayer::comesToPlay("Playing A"));
        EXPECT_TRUE(eventually([] { return shows("RavoMusic — by Quenlo"); })) << sceneGraph();
        EXPECT_EQ(player.endWith(SIGTERM), 0);
    }
}

// The compositor says nothing of a minimised window, which Qt then takes for restored: the restored studio closed the
// mini bar that had just taken its place, and left no window at all.
TEST_F(Wayland, TheMiniBarTakesThePlaceOfTheStudioAndGivesItBack) {
    RunningPlayer player;
    ASSERT_TRUE(eventually([] { return shows("RavoMusic — by Quenlo"); })) << sceneGraph();
    for (int round = 0; round < 2; ++round) {
        ScreenReader::pressButton("Mini Bar");
        EXPECT_TRUE(eventually([] { return shows("RavoMusic Mini Bar") && !shows("RavoMusic — by Quenlo"); }))
            << sceneGraph();
        ScreenReader::pressButton("Restore RavoMusic Studio");
        EXPECT_TRUE(eventually([] { return shows("RavoMusic — by Quenlo") && !shows("RavoMusic Mini Bar"); }))
            << sceneGraph();
    }
    EXPECT_EQ(player.endWith(SIGTERM), 0);
}

} // namespace
} // namespace ravo
