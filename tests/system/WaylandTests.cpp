// The player on a Wayland desktop without X: a compositor of its own, which can tell what windows it shows.

#include "Platform/Base/Files.h"
#include "support/running/RunningPlayer.h"

#include <QProcess>

#include <csignal>

namespace ravo {
namespace {

constexpr char socketName[] = "ravo-wayland";

/// A headless compositor on the private desktop's runtime folder, as the session of a desktop without X would be.
class Compositor {
public:
    Compositor() {
        m_process.setStandardOutputFile((m_folder / "weston.log").text());
        m_process.setStandardErrorFile((m_folder / "weston.log").text(), QIODevice::Append);
        // --debug lets a client read the scene graph.
        m_process.start("weston",
            {"--backend=headless-backend.so", formatText("--socket={}", socketName), "--use-pixman", "--idle-time=0",
                "--debug"});
        EXPECT_TRUE(m_process.waitForStarted());
        const FilePath socket = FilePath(qgetenv("XDG_RUNTIME_DIR")) / socketName;
        EXPECT_TRUE(eventually([&] { return fileExists(socket); })) << readFile(m_folder / "weston.log").data();
    }
    ~Compositor() {
        m_process.terminate();
        m_process.waitForFinished();
    }

    /// What it shows, one line for each surface among others.
    static std::string sceneGraph() {
        try {
            return runTool("weston-debug", {"scene-graph"}).toStdString();
        } catch (const Error&) {
            return {};
        }
    }

private:
    TemporaryFolder m_folder;
    QProcess m_process;
};

TEST(Wayland, ThePlayerShowsItsWindowPlaysAndQuitsWithoutX) {
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
    const Compositor compositor;
    qputenv("WAYLAND_DISPLAY", socketName);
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
        EXPECT_TRUE(eventually([] {
            return Compositor::sceneGraph().find("top-level window 'RavoMusic — by Quenlo'") != std::string::npos;
        })) << Compositor::sceneGraph();
        EXPECT_EQ(player.endWith(SIGTERM), 0);
    }
}

} // namespace
} // namespace ravo
