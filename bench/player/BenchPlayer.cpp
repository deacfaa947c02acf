// The player with a large library: how long its actions hold the main thread, and what the real program costs.
// Takes the number of tracks, by default 100,000.

#include "support/Figures.h"
#include "support/running/RunningPlayer.h"

#include <QCoreApplication>

#include <thread>

namespace ravo {
namespace {

constexpr double frame = 16;

struct ActionCost {
    /// The longest stretch on the main thread: the action itself, or a turn of the event loop that it caused.
    double longestHold = 0;
    double untilDone = 0;
};

ActionCost costOf(TestPlayer& player, const std::function<void()>& action) {
    ActionCost cost;
    cost.untilDone = millisecondsFor([&] {
        cost.longestHold = millisecondsFor(action);
        while (player.model->isBusy()) {
            cost.longestHold = std::max(cost.longestHold, millisecondsFor([] { QCoreApplication::processEvents(); }));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    return cost;
}

void measureActions(const FilePath& song) {
    TestPlayer player;
    MusicStudioViewModel& model = player.start();
    const auto measure = [&](const QString& name, const std::function<void()>& action) {
        printFigure("main thread held by: " + name, costOf(player, action).longestHold, "ms", frame);
    };
    measure("opening a file", [&] { model.openExternalAudioURLs({song}, true); });
    measure("playing the last row", [&] { model.playTrack(model.tracks().last()); });
    measure("shuffling the queue", [&] { model.toggleShuffle(); });
    measure("a favourite", [&] { model.toggleFavorite(model.tracks().last()->id); });
    measure("the queue page", [&] { model.setSelectedDestination(MusicSidebarDestination::queue); });
    measure("a page sorted by title", [&] { model.setSelectedDestination(SmartPlaylistKind::flacAlacVault); });
    measure("the page of all tracks", [&] { model.setSelectedDestination(MusicSidebarDestination::allTracks); });

    model.setSearchQuery("album numbered 7");
    const ActionCost search = costOf(player, [&] { player.clock.advance(Seconds(0.08)); });
    printFigure("main thread held by: a search", search.longestHold, "ms", frame);
    printFigure("a search answers after", search.untilDone, "ms", 30);
    model.setSearchQuery({});
    // The watched folder is away, so the scan gives back every record.
    measure("a rescan and its result", [&] { model.rescanLibrary(); });
}

double percentOfACore(const RunningPlayer& player) {
    constexpr int seconds = 5;
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double before = processorSeconds(player.processID());
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return (processorSeconds(player.processID()) - before) / seconds * 100;
}

/// Clicks down the sidebar, and scrolls each page.
void visitEveryPage() {
    for (int y = 90; y < 680; y += 28) {
        studioWindow.click({110, y});
        studioWindow.click({700, 400}, 5, 5);
        pressKeys("Escape");
    }
}

void measureProgram(const FilePath& song) {
    std::optional<RunningPlayer> player;
    const double untilWindow = millisecondsFor([&] {
        player.emplace();
        while (!studioWindow.isShown())
            continue;
    });
    printFigure("the window shows after", untilWindow, "ms", 300);
    printFigure("its rows are there after", untilWindow + millisecondsFor([&] { player->awaitLibrary(); }), "ms", 800);
    printFigure("stopped", percentOfACore(*player), "% core", 0.1);

    RunningPlayer({song.text()}).awaitExit();
    printFigure("playing, with the spectrum on show", percentOfACore(*player), "% core", 4);
    visitEveryPage();
    printFigure("resident after visiting every page", memoryMegabytes("VmRSS", player->processID()), "MB", 200);
    studioWindow.activate();
    pressKeys("ctrl+w");
    printFigure("playing, with all windows closed", percentOfACore(*player), "% core", 1.5);
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    const QCoreApplication application(argc, argv);
    if (!qEnvironmentVariableIsSet("RAVO_PRIVATE_DESKTOP"))
        qFatal("Run this through scripts/bench: it writes a library into the home folder.");

    const TemporaryFolder folder;
    const FilePath song = TestSound::noise(44'100 * 120).write(folder / "song.flac");
    storeLargeLibrary(argc > 1 ? int(parseInt(QString(argv[1])).value()) : 100'000);
    MusicLibraryStore().saveConfig({.showMiniBarOnMinimize = false});
    measureProgram(song);
    measureActions(song);
    WorkQueue::shared().drain();
}
