// A large stored library as a screen reader meets it, with the accessibility bus: how soon Orca speaks of the track
// list in the real program when the keyboard enters it, also after a search has changed it under a reader that read
// every row, and what reading the list costs the studio window.

#include "Platform/Base/Allocator.h"
#include "Platform/Base/Text.h"
#include "Platform/Views/Accessibility/AccessibleCellList.h"
#include "Platform/Views/CellView.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoMusicApp/Views/Components/Accent.h"
#include "RavoMusicApp/Views/Studio/MainMusicStudioView.h"
#include "support/Figures.h"
#include "support/orca/Orca.h"
#include "support/player/TestPlayer.h"
#include "support/running/LargeLibrary.h"
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"
#include "support/views/ViewDriver.h"

#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <malloc.h>

#include <atomic>
#include <thread>

namespace ravo {
namespace {

constexpr double frame = 16;

/// The longest stretch for which a change holds the main thread: the change itself, or a turn of the event loop that
/// it causes, until the model has done what it started.
double holdOf(const MusicStudioViewModel& model, const Action& change) {
    double longest = millisecondsFor(change);
    const auto turn = [&] { longest = std::max(longest, millisecondsFor([] { QApplication::processEvents(); })); };
    while (model.isBusy()) {
        turn();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Bindings, layout, painting and what the reader hears each take a turn of their own.
    for (int count = 0; count < 4; ++count)
        turn();
    return longest;
}

/// All a reader asks of a row or a part of it while it reviews the list.
void readWhole(QAccessibleInterface& piece) {
    piece.isValid();
    piece.text(QAccessible::Name);
    piece.rect();
    piece.role();
    piece.state();
    piece.parent()->indexOfChild(&piece);
    if (QAccessibleActionInterface* actions = piece.actionInterface())
        actions->actionNames();
}

/// Every cell of every row in sight, and each of its parts.
void readRowsInSight(CellView& tracks) {
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&tracks)->tableInterface();
    const auto [first, end] = tracks.cellsInSight();
    for (int row = first; row < end; ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            readWhole(*cell);
            for (int part = 0; part < cell->childCount(); ++part)
                readWhole(*cell->child(part));
        }
    }
}

/// The name of every cell of every row, as a reader that reads the whole list.
void readEveryRow(CellView& tracks) {
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&tracks)->tableInterface();
    for (int row = 0, count = table->rowCount(); row < count; ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            table->cellAt(row, column)->text(QAccessible::Name);
    }
}

/// What a screen reader adds: reading every row in sight and each of its parts, the check after each frame for what
/// it has read, reading every row, and a search while it holds them all.
void measureStudio() {
    TestPlayer player;
    MusicStudioViewModel& model = player.start();
    RavoUnifiedTitlebarWindow window(mainMusicStudioView(model, [] { return Menu(); }));
    window.resize(1240, 790);
    showWindow(window);
    holdOf(model, [&] { model.setSelectedDestination(MusicSidebarDestination::Page::allTracks); });
    CellView& tracks = findCells(window, "tracks");
    // A search that leaves one album, without a reader that holds rows and with one that has read every row before.
    const auto search = [&](bool isRead) {
        std::vector<double> holds;
        for (int run = 0; run < 5; ++run) {
            holdOf(model, [&] {
                model.setSearchQuery({});
                player.clock.advance(Seconds(0.08));
            });
            if (isRead)
                readEveryRow(tracks);
            model.setSearchQuery(formatText("album numbered {}", benchTrackCount() / 10 - 1));
            holds.push_back(holdOf(model, [&] { player.clock.advance(Seconds(0.08)); }));
        }
        return quantile(holds, 0.5);
    };
    const double unread = search(false);
    holdOf(model, [&] {
        model.setSearchQuery({});
        player.clock.advance(Seconds(0.08));
    });

    std::vector<double> reads;
    std::vector<double> updates;
    for (int run = 0; run < 20; ++run) {
        tracks.scrollTo(run * 5000 * 38);
        holdOf(model, [] {});
        reads.push_back(millisecondsFor([&] { readRowsInSight(tracks); }));
        updates.push_back(millisecondsFor([&] { updateAccessibleCells(tracks); }));
    }
    printFigure("A screen reader reading every row and part in sight", quantile(reads, 0.5), "ms", frame);
    printFigure("Its check of those rows after a frame", quantile(updates, 0.5), "ms");
    tracks.scrollTo(0);

    // The heap in use, with the blocks mapped apart from it, since the freed memory of earlier pages would hide it from
    // the resident size.
    const auto heapMegabytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
    };
    const double before = heapMegabytes();
    printFigure(
        "A screen reader reading every cell of every row", millisecondsFor([&] { readEveryRow(tracks); }), "ms");
    printFigure("The memory it holds after that", heapMegabytes() - before, "MB");

    printFigure("Main thread held by a search, no row read", unread, "ms", frame);
    printFigure("The same after every cell was read, beyond it", search(true) - unread, "ms", 100);
}

/// The control before the list, from which Tab enters it.
const QString before = "Sample 96kHz WAV";
const QString search = "Search tracks, artists, albums, FLAC…";

/// Tab from the control before the list, until Orca says how long the list is. Fails unless that is its true length.
double enteringTheList(Orca& orca, int rows) {
    ScreenReader::focus(before);
    orca.awaitSaying(before);
    const QString size = formatText("table with {} rows", rows);
    QStringList said;
    const double time = millisecondsFor([&] {
        pressKeys("Tab");
        said = orca.awaitSaying("table with");
    });
    if (!said.join(u' ').contains(size))
        qFatal("Orca did not say \"%s\": %s", qPrintable(size), qPrintable(said.join(" | ")));
    return time;
}

/// From Orca's key for the flat review's current line in the studio window, on the whole track list at its top, five
/// pages down and at its end, and on one album after a search, to the line it has found. With its speech off it says
/// nothing of that line, but logs where it is.
void measureFlatReview(Orca& orca, int trackCount) {
    struct Place {
        QString where;
        QStringList keys;
        QString query;
        int rows;
    };
    const QString album = formatText("album numbered {}", trackCount / 10 - 1);
    const std::vector<Place> places{{"top of the track list", {"Home"}, {}, trackCount},
        {"five pages down the track list", {"Home", "Next", "Next", "Next", "Next", "Next"}, {}, trackCount},
        {"end of the track list", {"End"}, {}, trackCount}, {"one album after a search", {}, album, 10}};
    for (const Place& place : places) {
        ScreenReader::setText(search, place.query);
        while (ScreenReader::places("Tracks", {}).count != place.rows)
            continue;
        std::vector<double> reviews;
        for (int run = 0; run < 3; ++run) {
            // Moving the focus ends the review before, so that each begins anew.
            ScreenReader::focus(before);
            orca.awaitSaying(before);
            const QString size = formatText("table with {} rows", place.rows);
            pressKeys("Tab");
            if (const QStringList said = orca.awaitSaying("table with"); !said.join(u' ').contains(size))
                qFatal("Orca did not say \"%s\": %s", qPrintable(size), qPrintable(said.join(" | ")));
            for (const QString& key : place.keys)
                pressKeys(key);
            reviews.push_back(millisecondsFor([&] {
                pressKeys("KP_Up");
                orca.awaitLogging("FLAT REVIEW: On line");
            }));
        }
        printFigure("Orca's flat review, " + place.where, quantile(reviews, 0.5), "ms", 1000);
    }
    ScreenReader::setText(search, {});
    while (ScreenReader::places("Tracks", {}).count != trackCount)
        continue;
}

/// From Space on a page of the sidebar to Orca saying that it is chosen: Albums, the two pages of the most views, then
/// back to All Tracks.
void measurePageSwitch(Orca& orca) {
    for (const QString& page : {QStringLiteral("Albums"), QStringLiteral("Batch Tag Editor"),
             QStringLiteral("Settings & Logs"), QStringLiteral("All Tracks")}) {
        ScreenReader::focus(page);
        orca.awaitSaying("radio button");
        printFigure("Orca, from Space on a page to its choice, " + page, millisecondsFor([&] {
            pressKeys("space");
            orca.awaitTurning("selected");
        }),
            "ms", 500);
    }
}

/// The longest that the player's main thread takes to answer a question over the session bus while this lives, asked
/// again as soon as it has answered, as a client of its media controls would: how long the thread is held at most.
class MainThreadHold {
public:
    MainThreadHold()
        : m_asking([this] {
              QDBusMessage identity = QDBusMessage::createMethodCall(QStringLiteral("org.mpris.MediaPlayer2.RavoMusic"),
                  QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("Get"));
              identity << QStringLiteral("org.mpris.MediaPlayer2") << QStringLiteral("Identity");
              QDBusConnection bus = QDBusConnection::sessionBus();
              while (!m_isDone) {
                  const double time = millisecondsFor([&] {
                      if (bus.call(identity, QDBus::Block, 60'000).type() != QDBusMessage::ReplyMessage)
                          qFatal("The player does not answer over the session bus.");
                  });
                  m_longest = std::max(m_longest.load(), time);
              }
          }) {}

    ~MainThreadHold() {
        m_isDone = true;
        m_asking.join();
    }
    MainThreadHold(const MainThreadHold&) = delete;
    MainThreadHold& operator=(const MainThreadHold&) = delete;

    double longest() const { return m_longest; }

private:
    std::atomic<bool> m_isDone = false;
    std::atomic<double> m_longest = 0;
    std::thread m_asking;
};

/// The player's memory as a reader in a process of its own reads every cell of the track list over the bus, the
/// longest that a search that leaves one album then holds its main thread, and what it holds a minute later.
void measureReaderMemory(int trackCount) {
    const RunningPlayer player;
    player.awaitLibrary();
    while (ScreenReader::places("Tracks", {}).count != trackCount)
        continue;
    // Until the covers in sight have come.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double before = memoryMegabytes("VmRSS", player.processID());
    printFigure("The player's memory before a client reads every cell", before, "MB");
    if (ScreenReader::readEveryCell("Tracks") != trackCount * 6)
        qFatal("The reader did not read every cell of the track list.");
    printFigure("The same after it read every cell", memoryMegabytes("VmRSS", player.processID()), "MB", 250);
    const auto searched = std::chrono::steady_clock::now();
    {
        const MainThreadHold hold;
        ScreenReader::setText(search, formatText("album numbered {}", trackCount / 10 - 1));
        while (ScreenReader::places("Tracks", {}).count == trackCount)
            continue;
        // The cells that went are deleted a share in each turn of the event loop, which ends well within this.
        std::this_thread::sleep_for(std::chrono::seconds(5));
        printFigure("Main thread held by a search that left one album", hold.longest(), "ms", 100);
    }
    std::this_thread::sleep_until(searched + std::chrono::seconds(60));
    printFigure("A minute after that search, beyond the memory before",
        memoryMegabytes("VmRSS", player.processID()) - before, "MB", 50);
}

void measureOrca(int trackCount) {
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    constexpr int runs = 5;
    std::vector<double> entries;
    entries.reserve(runs);
    for (int run = 0; run < runs; ++run)
        entries.push_back(enteringTheList(orca, trackCount));
    printFigure("Orca, from the key into the track list to its size", quantile(entries, 0.5), "ms", 1000);

    // A search for the last album, typed after a reader has read every row.
    printFigure("Reading every row's first cell over the bus",
        millisecondsFor([] { ScreenReader::readEveryRow("Tracks"); }) / 1000, "s");
    ScreenReader::focus(before);
    orca.awaitSaying(before);
    int found = trackCount;
    QStringList said;
    const double untilSaid = millisecondsFor([&] {
        ScreenReader::setText(search, formatText("album numbered {}", trackCount / 10 - 1));
        while ((found = ScreenReader::places("Tracks", {}).count) == trackCount)
            continue;
        pressKeys("Tab");
        said = orca.awaitSaying("table with");
    });
    const QString size = formatText("table with {} rows", found);
    if (!said.join(u' ').contains(size))
        qFatal("Orca did not say \"%s\": %s", qPrintable(size), qPrintable(said.join(" | ")));
    printFigure("Orca, from a search to the new size, every row read", untilSaid, "ms", 1000);

    measureFlatReview(orca, trackCount);
    measurePageSwitch(orca);
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    tuneAllocator();
    // A reader listens to this window too, as to the player.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const QApplication application(argc, argv);
    if (!qEnvironmentVariableIsSet("RAVO_PRIVATE_DESKTOP"))
        qFatal("Run this through scripts/bench: it writes a library into the home folder.");
    storeLargeLibrary(benchTrackCount());
    // The readers first. Once this program's accessibility is set up, it is an application on the reader's bus too,
    // and cannot answer while it waits for a reader's command, which asks each application for its name and waits
    // about 15 s for this one. The theme sets it up, with the key holder that asks whether readers listen.
    measureReaderMemory(benchTrackCount());
    measureOrca(benchTrackCount());
    ravoInstallTheme(playerPalette);
    measureStudio();
    WorkQueue::shared().drain();
}
