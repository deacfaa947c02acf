// The player on a Wayland desktop without X.

#include "support/running/RunningPlayer.h"

#include <csignal>

namespace ravo {
namespace {

/// What the compositor shows, a line for each window among others.
std::string sceneGraph() try { return runTool("weston-debug", {"scene-graph"}).toStdString(); } catch (const Error&) {
    return {};
}

TEST(Wayland, ThePlayerShowsItsWindowPlaysAndQuitsWithoutX) {
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    const FilePath song = writeSong("A.flac");
    // For a build with the leak checker. The whole stack of an allocation names the library that made it.
    const QByteArray suppressions = "suppressions=" + sourceFile("tests/system/wayland-client.supp").bytes();
    qputenv("LSAN_OPTIONS", qgetenv("LSAN_OPTIONS") + ':' + suppressions + ":fast_unwind_on_malloc=0");
    // Named as a session would, and chosen by the player itself.
    for (const char* platform : {"wayland", ""}) {
        SCOPED_TRACE(platform);
        if (*platform)
            qputenv("QT_QPA_PLATFORM", platform);
        else
            qunsetenv("QT_QPA_PLATFORM");
        RunningPlayer player({song.text()});
        EXPECT_TRUE(RunningPlayer::comesToPlay("Playing A"));
        EXPECT_TRUE(eventually([] {
            return sceneGraph().find("top-level window 'RavoMusic — by Quenlo'") != std::string::npos;
        })) << sceneGraph();
        EXPECT_EQ(player.endWith(SIGTERM), 0);
    }
}

} // namespace
} // namespace ravo
