#include "support/orca/Orca.h"
#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"

namespace ravo {
namespace {

/// Chooses an item of the menu of the row that shows `title`, as it is heard: the menu opens on its first item.
void chooseInMenuOfRow(Orca& orca, const QString& title, const QString& item) {
    ScreenReader::showMenuOfRow("Tracks", title);
    orca.awaitSaying("Play Now");
    for (const char* reached : {"Play Next", "Add to Queue"}) {
        pressKeys("Down");
        orca.awaitSaying(reached);
        if (reached == item)
            break;
    }
    pressKeys("Return");
}

TEST(Notices, OrcaHearsANoticeThatTakesThePlaceOfOneStillShowing) {
    for (const char* title : {"Aria", "Bourrée"})
        writeSong(FilePath(QString(title) + ".flac"), {}, TestSound::sine(440, 0.1, 800, {8000, 1}));
    Orca orca;
    RunningPlayer player;
    player.awaitLibrary();
    studioWindow.activate();
    orca.awaitSaying("notification Library updated: 2 tracks");
    // Each notice comes while the one before still shows, in the same banner, which shows each for seconds.
    chooseInMenuOfRow(orca, "Aria", "Play Next");
    orca.awaitSaying("notification Queued next: Aria");
    chooseInMenuOfRow(orca, "Bourrée", "Add to Queue");
    orca.awaitSaying("notification Added to queue: Bourrée");
}

} // namespace
} // namespace ravo
