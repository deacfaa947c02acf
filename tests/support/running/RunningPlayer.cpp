/*
 * Starts the built player as a separate process and watches it through what it shows to others:
 * its media-control status, its telemetry tiles, its open files and its windows. Most questions go
 * to command-line tools and are repeated until the answer fits or time runs out. Questions that
 * may come too early use `answerOf`, which turns a failure into an empty answer, while commands
 * use `runTool` directly, so that their failure reaches the test. Clicks share one record of the
 * last click, across all windows.
 */
#include "support/running/RunningPlayer.h"

#include "Platform/Base/Files.h"
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace ravo {
namespace {

/// Empty if the tool fails, as these do while what they ask about is not there yet.
QString answerOf(const QString& tool, const QStringList& arguments) try {
    return QString::fromUtf8(runTool(tool, arguments)).trimmed();
} catch (const Error&) {
    return {};
}

/// Where and when the pointer last clicked. A click that follows it at the same place within the double-click
/// time is its second half to the toolkit, whatever happened in between, and a button that the first half put there
/// rightly ignores that.
struct LastClick {
    QPoint point;
    std::chrono::steady_clock::time_point time;
};
// Shared by all windows, since the points are on the screen and not within a window.
std::optional<LastClick> lastClick;

/// The toolkit's double-click time and distance where the desktop sets none, as on the private one.
constexpr auto doubleClickTime = std::chrono::milliseconds(400);
constexpr int doubleClickDistance = 5;

// Only a click less than 5 pixels away on both axes has to wait: after one at (100, 100), a click
// at (104, 97) waits and one at (105, 100) does not.
void awaitASingleClickAt(QPoint point) {
    const QPoint moved = point - lastClick.value_or(LastClick{}).point;
    if (!lastClick || std::abs(moved.x()) >= doubleClickDistance || std::abs(moved.y()) >= doubleClickDistance)
        return;
    EXPECT_TRUE(eventually([] { return std::chrono::steady_clock::now() - lastClick->time > doubleClickTime; }));
}

// xdotool takes the title as a pattern that may match any part of a name. Where several windows
// match, the first one listed is used; where none does, the result is empty.
QString windowID(const QString& title) {
    return answerOf("xdotool", {"search", "--onlyvisible", "--name", title}).section(u'\n', 0, 0);
}

} // namespace

RunningPlayer::RunningPlayer(const QStringList& arguments) {
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(builtProgram("RavoMusic").text(), arguments);
    EXPECT_TRUE(m_process.waitForStarted());
}

RunningPlayer::~RunningPlayer() {
    if (m_process.state() != QProcess::NotRunning) {
        // Status 0 means that the player handled the signal and left by itself. Had the signal
        // ended it, this would be -1.
        EXPECT_EQ(endWith(SIGTERM), 0);
    }
}

int RunningPlayer::awaitExit() {
    EXPECT_TRUE(eventually([this] { return m_process.state() == QProcess::NotRunning; }, Seconds(60)));
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

int RunningPlayer::endWith(int signalNumber) {
    // The process ID is 0 once the player has ended, and `kill` with 0 would signal the test's own
    // process group.
    if (processID() > 0)
        ::kill(pid_t(processID()), signalNumber);
    return awaitExit();
}

QString RunningPlayer::nowPlaying() {
    return answerOf("playerctl", {"--player=RavoMusic", "metadata", "--format", "{{status}} {{title}}"});
}

bool RunningPlayer::comesToPlay(const QString& statusAndTitle) {
    return eventually([&] { return nowPlaying() == statusAndTitle; });
}

void RunningPlayer::awaitLibrary() const {
    EXPECT_TRUE(eventually(
        [this] {
            // The tile's sender is compared with this process, so that a tile left by another
            // player does not count.
            const auto tiles = RavoSuiteTelemetryBus::shared().readLiveTiles(currentDate(), Seconds(3600));
            return !tiles.empty() && tiles[0].senderPID == processID();
        },
        Seconds(120)));
}

void RunningPlayer::awaitTracks(int count) const {
    const QString counted = formatText("{} tracks", count);
    EXPECT_TRUE(eventually(
        [&] {
            const auto tiles = RavoSuiteTelemetryBus::shared().readLiveTiles(currentDate(), Seconds(3600));
            return std::ranges::any_of(tiles, [&](const RavoLiveActivityTile& tile) {
                return tile.senderPID == processID() && tile.primaryMetric == counted;
            });
        },
        Seconds(120)))
        << counted.toStdString();
}

std::optional<std::int64_t> RunningPlayer::bytesWrittenIn(const FilePath& folder) const {
    for (const FilePath& descriptor : listDirectory(FilePath(formatText("/proc/{}/fd", processID())))) {
        // A descriptor may close between the listing and this line. With an error code the call
        // then returns an empty path instead of throwing.
        std::error_code closedMeanwhile;
        const FilePath file(std::filesystem::read_symlink(descriptor.c_str(), closedMeanwhile).c_str());
        // The system shows a file without a name as "#" and its inode.
        const bool isTemporary = file.fileName().bytes().startsWith('#') || file.extension() == u"tmp";
        // The size is asked through the descriptor, because a file without a name has no path of
        // its own to ask by.
        if (const auto status = isTemporary && file.parent() == folder ? fileStatus(descriptor) : std::nullopt)
            return status->size;
    }
    return std::nullopt;
}

bool DesktopWindow::isShown() const {
    return !windowID(title).isEmpty();
}

void DesktopWindow::activate() const {
    run("windowactivate", {"--sync"});
}

QRect DesktopWindow::frame() const {
    EXPECT_TRUE(eventually([this] { return isShown(); })) << title.toStdString();
    const QString facts = runTool("xwininfo", {"-id", windowID(title)});
    // Takes the rest of the line after the label, so "Width: 800" gives 800. A label that is not
    // there gives 0.
    const auto number = [&](const char* name) { return facts.section(name, 1).section(u'\n', 0, 0).toInt(); };
    return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"), number("Height:")};
}

void DesktopWindow::run(const QString& command, const QStringList& arguments) const {
    EXPECT_TRUE(eventually([this] { return isShown(); })) << title.toStdString();
    // xdotool wants the options before the window and the other arguments after it: "windowsize"
    // with {"--sync", "800", "600"} becomes "windowsize --sync ID 800 600". The options must
    // therefore come first in `arguments`, as the rest is found by their count.
    const QStringList options = arguments.filter("--");
    runTool(
        "xdotool", QStringList{command} + options + QStringList{windowID(title)} + arguments.sliced(options.size()));
}

void DesktopWindow::click(QPoint position, int button, int count) const {
    // The position is relative to the window's upper left corner. Asking for the frame also waits
    // until the window is there.
    const QPoint point = frame().topLeft() + position;
    awaitASingleClickAt(point);
    runTool(
        "xdotool", formatText("mousemove {} {} click --repeat {} {}", point.x(), point.y(), count, button).split(u' '));
    // Taken after the tool has returned, so the time is no earlier than the click itself and the
    // next wait is not too short.
    lastClick = {point, std::chrono::steady_clock::now()};
}

std::map<int, int> DesktopWindow::iconSizes() const {
    EXPECT_TRUE(eventually([this] { return isShown(); })) << title.toStdString();
    // Width, height and that many pixels, for each picture, as numbers after the "=".
    const QStringList numbers =
        answerOf("xprop", {"-len", "100000000", "-id", windowID(title), "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"})
            .section(u'=', 1)
            .split(u',', Qt::SkipEmptyParts);
    std::map<int, int> sizes;
    // `at` stands at the width of a picture. One of 16 by 16 takes 2 + 256 numbers, so the next
    // begins at 258.
    for (qsizetype at = 0; at + 1 < numbers.size();) {
        const int width = numbers[at].trimmed().toInt();
        const qsizetype pixels = qsizetype(width) * numbers[at + 1].trimmed().toInt();
        // Stops at a width that is no number and at a picture cut short, keeping the sizes read so
        // far. Without the check, `sliced` could reach past the end.
        if (width <= 0 || at + 2 + pixels > numbers.size())
            break;
        const auto picture = numbers.sliced(at + 2, pixels);
        // Counts each pixel whose whole value is not 0. A second picture of the same width
        // replaces the first.
        sizes[width] = int(std::ranges::count_if(picture, [](const QString& pixel) { return pixel.trimmed() != "0"; }));
        at += 2 + pixels;
    }
    return sizes;
}

void pressKeys(const QString& keys) {
    runTool("xdotool", {"key", keys});
}

} // namespace ravo
