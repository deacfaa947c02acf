#include "support/running/RunningPlayer.h"
#include "support/running/ScreenReader.h"

namespace ravo {
namespace {

TEST(ScreenReader, ListsTheTracksByTitlePlaysOneAndSearches) {
    for (const char* title : {"Aria", "Bourrée", "Canon"})
        writeSong(FilePath(QString(title) + ".flac"), {}, TestSound::sine(440, 0.1, 8000 * 120, {8000, 1}));
    RunningPlayer player;
    player.awaitLibrary();

    QStringList rows;
    ASSERT_TRUE(eventually([&] { return (rows = ScreenReader::rows("Tracks")).size() == 3; }));
    // Each row reads as it shows: its number, title, artist, album, quality and length.
    rows.sort();
    EXPECT_EQ(rows.join(u'\n').count(u", "), 15) << rows.join(u'\n').toStdString();
    for (const char* title : {"Aria", "Bourrée", "Canon"})
        EXPECT_EQ(rows.filter(", " + QString::fromUtf8(title) + ", ").size(), 1) << title;

    ScreenReader::pressRow("Tracks", "Bourrée");
    EXPECT_TRUE(RunningPlayer::comesToPlay("Playing Bourrée"));

    ScreenReader::setText("Search tracks, artists, albums, FLAC…", "canon");
    EXPECT_TRUE(eventually([] {
        const QStringList found = ScreenReader::rows("Tracks");
        return found.size() == 1 && found[0].contains("Canon");
    }));
}

} // namespace
} // namespace ravo
