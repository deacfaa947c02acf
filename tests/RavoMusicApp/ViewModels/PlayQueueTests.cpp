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

using Step = PlayQueue::Step;

/// Steps to the entry at `position` as Next, Previous or a track's end does, with the files of the titles in `gone`
/// failing to open, and names each entry it tries: "." when it stops, "+" when one plays.
QString goOn(PlayQueue& queue, qsizetype position, QStringView gone, Step step) {
    QString tried = queue.moveTo(position, step)->title;
    while (gone.contains(tried.back()) && tried.size() < 20) {
        const TrackPtr next = queue.goPastUnopened();
        if (!next)
            return tried + '.';
        tried += next->title;
    }
    queue.markPlayed();
    return tried + '+';
}

TEST(PlayQueue, GoesOnPastFilesThatHaveGoneInTheDirectionOfTheStepAndTriesEachOnceUntilOnePlays) {
    const struct {
        qsizetype position;
        const char* gone;
        Step step;
        const char* tried;
    } cases[] = {
        {1, "B", {}, "BC+"},
        {1, "BCD", {}, "BCD."},
        {1, "BCD", {.wraps = true}, "BCDA+"},
        {1, "ABCD", {.wraps = true}, "BCDA."},
        {2, "BC", {.backward = true}, "CBA+"},
        {2, "ABC", {.backward = true}, "CBA."},
        {2, "ABC", {.backward = true, .wraps = true}, "CBAD+"},
        {2, "ABCD", {.backward = true, .wraps = true}, "CBAD."},
    };
    for (const auto& [position, gone, step, tried] : cases) {
        PlayQueue queue = queueOf(u"ABCD");
        EXPECT_EQ(goOn(queue, position, QString(gone), step), tried) << gone << step.backward << step.wraps;
        EXPECT_FALSE(queue.needsMarkPlayed());
    }

    // A track that played lets the entries that failed before it be tried again.
    PlayQueue queue = queueOf(u"ABC");
    EXPECT_EQ(goOn(queue, 1, u"BC", {.wraps = true}), "BCA+");
    EXPECT_EQ(goOn(queue, 1, u"BC", {.wraps = true}), "BCA+");

    PlayQueue single = queueOf(u"A");
    EXPECT_EQ(goOn(single, 0, u"A", {.wraps = true}), "A.");
}

TEST(PlayQueue, AnEntryThatTheUserChoseStopsWhenItFailsAndGoesOnWhenPlayedAgain) {
    PlayQueue queue = queueOf(u"ABC");
    queue.moveTo(2);
    EXPECT_EQ(queue.goPastUnopened(), nullptr);
    EXPECT_EQ(queue.index(), 2);
    EXPECT_FALSE(queue.needsMarkPlayed());
    // Played again, as by Play after the stop, it is passed over forward and round, each entry once.
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(0));
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(1));
    EXPECT_EQ(queue.goPastUnopened(), nullptr);
    EXPECT_EQ(queue.index(), 1);
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(2));
    // So is one that played, as when Repeat One plays it again after its file has gone.
    queue.moveTo(0, Step{});
    queue.markPlayed();
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(1));

    // Chosen in the middle of a run of failures.
    queue.moveTo(1, Step{.wraps = true});
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(2));
    queue.moveTo(0);
    EXPECT_TRUE(queue.needsMarkPlayed());
    EXPECT_EQ(queue.goPastUnopened(), nullptr);

    // An edit renumbers the entries, so those that failed may be tried again, but the queue still goes on.
    queue.moveTo(1, Step{});
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(2));
    queue.insertNext(queue.entries().at(1));
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(3));
    queue.begin(queue.entries().at(3), queue.entries(), true);
    EXPECT_EQ(queue.goPastUnopened(), queue.entries().at(1));
}

} // namespace
} // namespace ravo
