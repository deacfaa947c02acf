/*
 * Covers how copies of a song are found and which one is advised to keep. Tests add tracks through
 * the fixture, and found scans them and turns each group into a line of text with its kind and
 * file names. Identical contents are grouped first by hash; what remains is compared by normalised
 * title, artist and duration. Ranking and the digest cache, which spares unchanged files a second
 * hashing, are tested on their own.
 */
#include "Platform/Base/Files.h"
#include "RavoMusicCore/Services/FileDigestCache.h"
#include "RavoMusicCore/Services/MusicDuplicateFinder.h"
#include "support/core/Testing.h"

#include <unistd.h>

namespace ravo {
namespace {

using namespace MusicDuplicateFinder;
using testing::ElementsAre;
using testing::IsEmpty;

class Duplicates : public testing::Test {
protected:
    /// Without content, the track's file is not made.
    TrackPtr add(const char* name, const QByteArray& content, AudioTrack track = {.title = "Song"}) {
        track.id = makeUuid();
        track.url = content.isEmpty() ? folder / name : folder.write(name, content);
        // A file that does not exist is given 3 bytes, the length of the "abc" used below, so its
        // size does not set it apart.
        track.fileSizeBytes = fileStatus(track.url).value_or(FileStatus{.size = 3}).size;
        return tracks.emplace_back(makeTrack(track));
    }

    /// The file names of each group, the one to keep first.
    QStringList found(double tolerance = 3, bool hashFiles = true) {
        QStringList groups;
        for (const DuplicateTrackGroup& group : scan(tracks, tolerance, hashFiles).groups) {
            // The order within a group carries the advice, so this check lets the tests read the
            // first name as the one to keep.
            EXPECT_EQ(group.recommendedKeepTrackID, group.tracks.first()->id);
            QString names = rawValue(group.kind);
            for (const TrackPtr& track : group.tracks)
                names += ' ' + track->url.fileName().text();
            groups += names;
        }
        return groups;
    }

    TemporaryFolder folder;
    TrackList tracks;
};

TEST_F(Duplicates, IdenticalFilesComeFirstAndAreNotMatchedAgain) {
    // The five large files agree in size and in their first and last 5000 bytes. Only the byte in
    // the middle tells them apart, so comparing the ends would not be enough.
    const QByteArray end(5000, 'x');
    add("a", "abc");
    add("b", "abc", {.title = "Song", .codec = AudioCodecKind::flac});
    for (const char* name : {"c", "d", "e"})
        add(name, end + '1' + end);
    add("f", end + '2' + end);
    add("g", end + '3' + end);
    EXPECT_THAT(found(), ElementsAre("exactSHA256 c d e", "exactSHA256 b a", "metadataFuzzy f g"));
    // Without hashing all seven fall into one group: FLAC first, then the large files, then the
    // small one.
    EXPECT_THAT(found(3, false), ElementsAre("metadataFuzzy b c d e f g a"));

    const DuplicateScanSummary summary = scan(tracks, 2.9, true);
    EXPECT_EQ(summary.groups[1].matchReason, "SHA-256 ba7816bf8f…");
    // The tolerance is cut to whole seconds for display, so 2.9 reads as 2.
    EXPECT_EQ(summary.groups[2].matchReason, "Unknown Artist — Song (±2s)");
    // Redundant are two of c d e, one of a b and one of f g. That makes four files with 2 × 10'001
    // + 3 + 10'001 bytes.
    EXPECT_EQ(std::tuple(summary.exactGroupCount(), summary.fuzzyGroupCount(), summary.totalRedundantTrackCount(),
                  summary.totalReclaimableBytes()),
        std::tuple(2, 1, 4, 3 * 10'001 + 3));

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THAT(scan(tracks, 3, true, stop.get_token()).groups, IsEmpty());
}

TEST_F(Duplicates, ClustersAreMeasuredFromTheirShortestMember) {
    add("c", "3", {.title = "Song", .artist = "Beyoncé", .duration = 204});
    add("b", "2", {.title = "Song (Remastered)", .artist = "BEYONCE", .duration = 203});
    add("a", "1", {.title = "song", .artist = "Beyonce", .duration = 200});
    add("other artist", "4", {.title = "Song", .duration = 200});
    add("no title", "5", {.title = "(Bonus Track)"});
    add("no title either", "6", {.title = "(Bonus Track)"});
    // From a at 200 seconds, b at 203 is just within 3, but c at 204 is not, although it is only
    // one second from b. With 2.9 a stands alone, and b starts a cluster that takes in c.
    EXPECT_THAT(found(3), ElementsAre("metadataFuzzy a b"));
    EXPECT_THAT(found(2.9), ElementsAre("metadataFuzzy b c"));
    EXPECT_THAT(found(-1), IsEmpty());
}

TEST_F(Duplicates, NeverAdvisesRemovingTheOnlyRealFile) {
    folder.write("real", "abc");
    ASSERT_EQ(::symlink("real", (folder / "soft").c_str()), 0);
    ASSERT_EQ(::link((folder / "real").c_str(), (folder / "hard").c_str()), 0);
    for (const char* name : {"soft", "real", "hard"})
        add(name, {});
    // All three names lead to one file, so removing any of them as a duplicate would free nothing
    // or lose the song.
    EXPECT_THAT(found(), IsEmpty());

    add("missing", {}, {.title = "Song", .codec = AudioCodecKind::flac});
    // The missing FLAC would rank higher by its codec, but a file that exists goes first. Of the
    // three names for it, the real one is shown rather than the link added before it.
    EXPECT_THAT(found(), ElementsAre("metadataFuzzy real missing"));
}

TEST_F(Duplicates, NormalisesTitlesAndArtists) {
    // Edition notes and guests are dropped even when the brackets do not match, but a live version
    // remains a different song. The letters "ft" inside "Left" do not count as a guest.
    const std::pair<QString, QString> cases[] = {{"Song (Remastered 2011)", "song"}, {"Song [Deluxe Edition)", "song"},
        {"Song feat. Someone", "song"}, {"Song (Live)", "song live"}, {"Left Behind", "left behind"},
        {" AC/DC ", "ac dc"}, {"Ça İra — 東京!", "ca ira 東京"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(normalizeMetadataToken(text), expected);
}

TEST_F(Duplicates, NearlyEqualScoresFallThroughToRateDepthAndSize) {
    const auto track = [](double rate, int depth, int kbps, int size) {
        return makeTrack({.sampleRate = rate, .bitDepth = depth, .bitrateKbps = kbps, .fileSizeBytes = size});
    };
    const TrackList best{track(8000, 1, 900, 0), track(47'000, 0, 0, 0), track(44'000, 1, 0, 1000),
        track(44'000, 0, 60, 5000), track(44'000, 0, 60, 0)};
    // The input is reversed, so a sort that merely kept ties in their given order would fail.
    EXPECT_EQ(rankTracksByQuality(TrackList(best.rbegin(), best.rend())), best);
}

TEST_F(Duplicates, AFileIsHashedAgainOnlyAfterAChange) {
    FileDigestCache cache;
    int count = 0;
    const auto compute = [&] { return QString::number(++count); };
    const FilePath path = folder.write("a", "abc");
    FileStatus status = *fileStatus(path);
    // A failed computation is not remembered: the next call computes again and gets 1.
    EXPECT_FALSE(cache.digestOf(status, [&]() -> QString { throw FileError("read", path, EIO); }));
    EXPECT_EQ(cache.digestOf(status, compute), "1");
    EXPECT_EQ(cache.digestOf(*fileStatus(path), compute), "1");
    status.changedAt += Seconds(0.001);
    EXPECT_EQ(cache.digestOf(status, compute), "2");
}

} // namespace
} // namespace ravo
