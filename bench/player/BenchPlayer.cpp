// The real program over a large stored library, seen from outside: its start, its memory and its share of a core.

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "support/Figures.h"
#include "support/running/LargeLibrary.h"
#include "support/running/RunningPlayer.h"

#include <QCoreApplication>

namespace ravo {
namespace {

void measureStart() {
    std::vector<double> untilWindow;
    std::vector<double> untilRows;
    for (int run = 0; run < 5; ++run) {
        std::optional<RunningPlayer> player;
        untilWindow.push_back(millisecondsFor([&] {
            player.emplace();
            while (!studioWindow.isShown())
                continue;
        }));
        untilRows.push_back(untilWindow.back() + millisecondsFor([&] { player->awaitLibrary(); }));
    }
    printFigure("Start until the window shows", quantile(untilWindow, 0.5), "ms", 300);
    printFigure("Start until its rows are there", quantile(untilRows, 0.5), "ms", 800);
}

/// After the saving and grouping that follow an action.
double settledCost(const RunningPlayer& player) {
    runEventLoopFor(Seconds(4));
    return percentOfACore(Seconds(4), player.processID());
}

constexpr int wheelDown = 5;

/// Clicks down the sidebar, and scrolls each page.
void visitPagesFrom(int top) {
    for (int y = top; y < 700; y += 28) {
        studioWindow.click({110, y});
        studioWindow.click({700, 400}, wheelDown, 3);
        pressKeys("Escape");
    }
}

void visitEveryPage() {
    constexpr QPoint albumsRow(110, 130);
    studioWindow.click(albumsRow);
    // Until far more covers have passed than are kept.
    studioWindow.click({700, 400}, wheelDown, 150);
    visitPagesFrom(90);
    studioWindow.click(albumsRow, wheelDown, 5);
    visitPagesFrom(600);
}

void measureRunning(const FilePath& song) {
    const RunningPlayer player;
    player.awaitLibrary();
    printFigure("Stopped", settledCost(player), "% of a core", 0.1);
    printFigure("Resident after the start", memoryMegabytes("VmRSS", player.processID()), "MB");

    RunningPlayer({song.text()}).awaitExit();
    printFigure("Playing, with the spectrum on show", settledCost(player), "% of a core", 4);
    visitEveryPage();
    printFigure(
        "Resident after every page and the album grid", memoryMegabytes("VmRSS", player.processID()), "MB", 200);
    printFigure("Resident at the peak", memoryMegabytes("VmHWM", player.processID()), "MB");

    studioWindow.activate();
    pressKeys("ctrl+w");
    printFigure("Playing, with all windows closed", settledCost(player), "% of a core", 1.5);
}

/// The library as the queue, behind a short song, with every other file gone: from the song's end until a media client
/// sees that playback stopped.
void measureGoneQueue(const FilePath& song, double songSeconds) {
    const RunningPlayer player;
    player.awaitLibrary();
    // Not from the metadata, which a stop clears.
    const auto status = [] {
        return QString::fromUtf8(runTool("playerctl", {"--player=RavoMusic", "status"})).trimmed();
    };
    const RunningPlayer launch({song.text()});
    while (status() != "Playing")
        continue;
    const QString position = QString::fromUtf8(runTool("playerctl", {"--player=RavoMusic", "position"}));
    const double left = songSeconds - parseDouble(position.trimmed()).value_or(0);
    const double untilStopped = millisecondsFor([&] {
        while (status() != "Stopped")
            continue;
    });
    printFigure("A queue of gone files, from a song's end to Stopped", untilStopped - left * 1000, "ms");
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    const QCoreApplication application(argc, argv);
    if (!qEnvironmentVariableIsSet("RAVO_PRIVATE_DESKTOP"))
        qFatal("Run this through scripts/bench: it writes a library into the home folder.");

    const TemporaryFolder folder;
    storeLargeLibrary(benchTrackCount(), Covers::OneForEachAlbum);
    MusicLibraryStore().saveConfig({.showMiniBarOnMinimize = false});
    measureStart();
    const FilePath song = TestSound::noise(44'100 * 120).write(folder / "song.flac");
    measureRunning(song);
    removeFile(song);
    measureGoneQueue(TestSound::noise(44'100 * 3).write(folder / "short.flac"), 3);
}
