// The studio window over a large stored library: how long its actions and its frames hold the main thread.

#include "Platform/Base/Allocator.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoMusicApp/Views/Components/Accent.h"
#include "RavoMusicApp/Views/Studio/MainMusicStudioView.h"
#include "support/Figures.h"
#include "support/player/TestPlayer.h"
#include "support/running/LargeLibrary.h"
#include "support/views/ViewDriver.h"

#include <QApplication>

#include <thread>

namespace ravo {
namespace {

using enum MusicSidebarDestination::Page;

// In milliseconds. A screen at 60 Hz shows a new frame about every 16.7 ms, so a longer hold can
// be seen as a stutter.
constexpr double frame = 16;

struct Cost {
    /// The longest stretch on the main thread: the action itself, or a turn of the event loop that it caused.
    double longestHold = 0;
    // From the start of the action until the model is no longer busy, including the short sleeps
    // between turns but not the four turns that follow.
    double untilAnswered = 0;
};

// Runs the action and then turns the event loop by hand, so that each turn can be timed alone. An
// action of 3 ms followed by turns of 5 and 12 ms has a longest hold of 12. Called with an empty
// action, it just lets the window settle.
Cost costOf(const MusicStudioViewModel& model, const Action& action) {
    Cost cost;
    const auto hold = [&](const Action& work) { cost.longestHold = std::max(cost.longestHold, millisecondsFor(work)); };
    const auto turn = [&] { hold([] { QApplication::processEvents(); }); };
    cost.untilAnswered = millisecondsFor([&] {
        // The action runs once, as the loop's first step, and is timed like a turn. The sleep lies
        // outside hold, so it lets background work go on without counting as time that the main
        // thread was held.
        for (hold(action); model.isBusy(); turn())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    // Bindings, layout and painting each take a turn of their own.
    for (int count = 0; count < 4; ++count)
        turn();
    return cost;
}

/// The median of five runs. `prepare` comes before each, and is not counted.
Cost typicalCostOf(
    const MusicStudioViewModel& model, const Action& action, const Action& prepare = [] {}) {
    std::vector<double> holds;
    std::vector<double> answers;
    for (int run = 0; run < 5; ++run) {
        // The preparation goes through costOf as well, so that the work and painting it causes are
        // over before the action is timed.
        costOf(model, prepare);
        const Cost cost = costOf(model, action);
        holds.push_back(cost.longestHold);
        answers.push_back(cost.untilAnswered);
    }
    // The two medians are taken apart and may come from different runs. Holds of 4, 9, 5, 6 and 30
    // ms give 6, so one slow run does not show.
    return {quantile(holds, 0.5), quantile(answers, 0.5)};
}

void printHold(const QString& action, const Cost& cost) {
    printFigure("Main thread held by " + action, cost.longestHold, "ms", frame);
}

void measurePlaying(MusicStudioViewModel& model) {
    const TemporaryFolder folder;
    FilePath song;
    const auto writeNewSong = [&] {
        // Each run gets a file under a new name, so that no run opens one that the model has
        // already met.
        song = TestSound::noise(44'100).write(folder / FilePath(uuidText(makeUuid()) + ".flac"));
    };
    printHold("opening a file",
        typicalCostOf(
            model, [&] { model.openExternalAudioURLs({song}, true); }, writeNewSong));
    printHold("playing the last row", typicalCostOf(model, [&] { model.playTrack(model.tracks().last()); }));

    const TrackPtr played = model.currentTrack();
    // Compares the pointers, so an entry counts as a copy even if its contents equal the model's
    // latest record. The track being played is left out.
    const auto isCopy = [&](const TrackPtr& entry) { return entry->id != played->id && entry != model.latest(entry); };
    printFigure("Records copied by a play", double(std::ranges::count_if(model.playQueue(), isCopy)), "", 0);

    const auto toggleShuffle = [&] { model.toggleShuffle(); };
    // Shuffle is switched off beforehand if it is on, so that every counted toggle switches it on.
    printHold("shuffling the queue", typicalCostOf(model, toggleShuffle, [&] {
        if (model.config().shuffleEnabled)
            toggleShuffle();
    }));
    // Nothing is prepared here, so the runs set and clear the favourite in turn.
    printHold("a favourite", typicalCostOf(model, [&] { model.toggleFavorite(played->id); }));
}

void measurePageChanges(MusicStudioViewModel& model) {
    std::vector<MusicSidebarDestination> pages{allTracks, albums, artists, hiResLossless, favorites, queue, lyrics,
        batchTagEditor, duplicateFinder, dacAndEQ, settings};
    for (const SmartPlaylistRow& rule : enumTable(SmartPlaylistKind()))
        pages.emplace_back(rule.value);

    std::vector<double> holds;
    for (const MusicSidebarDestination& page : pages) {
        // Starts each change from the lyrics page, or from the duplicate finder when lyrics is
        // itself the page measured. Otherwise that run would select the page already shown.
        const auto leave = [&] { model.setSelectedDestination(page == lyrics ? duplicateFinder : lyrics); };
        holds.push_back(typicalCostOf(
            model, [&] { model.setSelectedDestination(page); }, leave)
                            .longestHold);
    }
    // Each entry is already a median of five runs, so the slowest page is not merely one unlucky
    // change. Only the hold is filled in, as printHold reads nothing else.
    printHold("a change to the median page", {quantile(holds, 0.5)});
    printHold("a change to the slowest page", {quantile(holds, 1)});
}

void measureSearch(TestPlayer& player) {
    MusicStudioViewModel& model = *player.model;
    model.setSelectedDestination(allTracks);
    // Clears the query first, so that setting the same words again is a change in each run. This
    // is the uncounted part: the search waits for the player's clock, which the action below moves
    // on.
    const auto type = [&] {
        model.setSearchQuery({});
        model.setSearchQuery("album numbered 7");
    };
    const Cost search = typicalCostOf(
        model, [&] { player.clock.advance(Seconds(0.08)); }, type);
    printHold("a search", search);
    printFigure("A search answers after its debounce in", search.untilAnswered, "ms", 30);
    model.setSearchQuery({});
}

void measureFrames(MusicStudioViewModel& model, QWidget& window) {
    for (const auto& [shown, list] : {std::pair(allTracks, "tracks"), {albums, "albums"}, {artists, "artists"}}) {
        const auto page = shown; // not every compiler lets a lambda capture a structured binding
        // Called for its waiting, with the result dropped: the page has to be built before its
        // list can be looked up in the window.
        costOf(model, [&] { model.setSelectedDestination(page); });
        CellView& cells = findCells(window, list);
        // Up and down, so that a short list does not come to rest at its end.
        const auto scroll = [&](int step) { cells.scrollTo(std::abs(step - 100) * 90); };
        // Step 0 scrolls to 9000, step 100 to 0 and step 160 back down to 5400.
        printFigure(formatText("Frame of scrolling the {}", list), slowFrameMilliseconds(scroll), "ms", frame);
    }

    costOf(model, [&] { model.setSelectedDestination(batchTagEditor); });
    const auto selectAll = [&] { click(findView(window, "selectAllLibrary")); };
    // The selection is emptied before each run, so that every click selects the whole library from
    // nothing.
    const Cost selecting = typicalCostOf(model, selectAll, [&] { model.selectedTrackIDs.set({}); });
    printHold("Select All Library", selecting);
    // The last run above left every track selected, so the typing edits a tag for all of them. The
    // click gives the field the keyboard focus that typeText needs.
    click(findView(window, "tag.genre"));
    printFigure("Frame of typing a tag after that", slowFrameMilliseconds([](int) { typeText("a"); }), "ms", frame);
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    tuneAllocator();
    const QApplication application(argc, argv);
    if (!qEnvironmentVariableIsSet("RAVO_PRIVATE_DESKTOP"))
        qFatal("Run this through scripts/bench: it writes a library into the home folder.");
    ravoInstallTheme(playerPalette);
    // Stored before the player starts, so that the model opens with the large library.
    storeLargeLibrary(benchTrackCount(), Covers::OneForEachAlbum);

    // Declared before the window, so that it is destroyed after the views that use its model.
    TestPlayer player;
    MusicStudioViewModel& model = player.start();
    RavoUnifiedTitlebarWindow window(mainMusicStudioView(model, [] { return Menu(); }));
    window.resize(1240, 790);
    showWindow(window);

    measurePlaying(model);
    measurePageChanges(model);
    measureSearch(player);
    // The watched folder is away, so the scan gives back every record.
    printHold("a rescan and its result", typicalCostOf(model, [&] { model.rescanLibrary(); }));
    measureFrames(model, window);
    // Lets queued work end while the player and the application still exist.
    WorkQueue::shared().drain();
}
