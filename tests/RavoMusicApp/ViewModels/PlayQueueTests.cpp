#include "RavoMusicApp/ViewModels/PlayQueue.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

PlayQueue queueOf(QStringView titles) {
    TrackList tracks;
    for (const QChar title : titles)
        tracks.append(std::make_shared<const AudioTrack>(AudioTrack{.id = makeUuid(), .title = title}));
    PlayQueue queue;
    queue.begin(tracks.first(), tracks, false);
    return queue;
}

/// Goes on by itself to the entry at `position` as a track's end does, with the files of the titles in `gone` failing
/// to open, and names each entry it tries: "." when it stops, "+" when one plays.
QString goOn(PlayQueue& queue, qsizetype position, QStringView gone, bool wraps) {
    QString tried;
    for (std::optional<qsizetype> next = position; next && tried.size() < 20; next = queue.pastUnopened(wraps)) {
        tried += queue.moveTo(*next, true)->title;
        if (!gone.contains(tried.back())) {
            queue.stopSkipping();
            return tried + '+';
        }
    }
    return tried + '.';
}

TEST(PlayQueue, GoesOnPastFilesThatHaveGoneAndTriesEachOnceUntilOnePlays) {
    const struct {
        const char* gone;
        bool wraps;
        const char* tried;
    } cases[] = {
        {"B", false, "BC+"},
        {"BCD", false, "BCD."},
        {"BCD", true, "BCDA+"},
        {"ABCD", true, "BCDA."},
    };
    for (const auto& [gone, wraps, tried] : cases) {
        PlayQueue queue = queueOf(u"ABCD");
        EXPECT_EQ(goOn(queue, 1, QString(gone), wraps), tried) << gone << wraps;
        EXPECT_FALSE(queue.isSkipping());
    }

    // A track that played lets the entries that failed before it be tried again.
    PlayQueue queue = queueOf(u"ABC");
    EXPECT_EQ(goOn(queue, 1, u"BC", true), "BCA+");
    EXPECT_EQ(goOn(queue, 1, u"BC", true), "BCA+");

    PlayQueue single = queueOf(u"A");
    EXPECT_EQ(goOn(single, 0, u"A", true), "A.");
}

TEST(PlayQueue, AnEntryThatTheUserChoseStopsWhenItFails) {
    PlayQueue queue = queueOf(u"ABC");
    queue.moveTo(1);
    EXPECT_EQ(queue.pastUnopened(true), std::nullopt);

    // Chosen in the middle of a run of failures, as by Next.
    queue.moveTo(1, true);
    EXPECT_EQ(queue.pastUnopened(true), 2);
    queue.moveTo(0);
    EXPECT_FALSE(queue.isSkipping());
    EXPECT_EQ(queue.pastUnopened(true), std::nullopt);

    // An edit renumbers the entries, so those that failed may be tried again, but the queue still goes on.
    queue.moveTo(1, true);
    EXPECT_EQ(queue.pastUnopened(false), 2);
    queue.moveTo(2, true);
    queue.insertNext(queue.entries().at(1));
    EXPECT_EQ(queue.pastUnopened(true), 3);
    queue.moveTo(3, true);
    queue.begin(queue.entries().at(3), queue.entries(), true);
    EXPECT_EQ(queue.pastUnopened(false), 1);
}

} // namespace
} // namespace ravo
