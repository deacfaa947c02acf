/*
 * Checks which tracks each smart playlist picks and in what order, and how playlist text becomes
 * file paths and back. The engine is given a fixed moment, so no result depends on the clock. The
 * export test feeds its output to the parser, which ties both directions together.
 */
#include "RavoMusicCore/Services/PlaylistIOService.h"
#include "RavoMusicCore/Services/SmartPlaylistEngine.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using testing::ElementsAre;

TEST(SmartPlaylistEngine, SelectsAndOrdersByEachRule) {
    using enum SmartPlaylistKind;
    const Date now = dateFromUnixTime(1e9);
    const TrackList library{
        makeTrack({.url = "/z.flac",
            .title = "cherry",
            .sampleRate = 44'100,
            .bitDepth = 24,
            .codec = AudioCodecKind::flac,
            .playCount = 7}),
        makeTrack({.url = "/A.wav",
            .title = "Banana",
            .sampleRate = 96'000,
            .codec = AudioCodecKind::wav,
            .dateAdded = now - std::chrono::days(30),
            .playCount = 7,
            .isFavorite = true}),
        makeTrack({.title = "apple",
            .artist = "a",
            .album = "b",
            .genre = "c",
            .year = 1,
            .codec = AudioCodecKind::alac,
            .dateAdded = now,
            .playCount = 1,
            .isFavorite = true}),
    };
    const auto titles = [&](SmartPlaylistKind kind, Date moment) {
        QStringList found;
        for (const TrackPtr& track : SmartPlaylistEngine::tracks(kind, library, moment))
            found.append(track->title);
        return found.join(u' ');
    };
    // cherry counts as high resolution by its 24 bits, Banana by its 96,000 Hz. Both have 7 plays,
    // yet Banana leads although cherry stands first in the library. Banana, added exactly 30 days
    // ago, is still recent.
    const std::pair<SmartPlaylistKind, QString> cases[] = {{hiResLossless, "Banana cherry"},
        {flacAlacVault, "apple cherry"}, {recentlyAdded, "apple Banana"}, {mostPlayed, "Banana cherry apple"},
        {favorites, "apple Banana"}, {missingMetadata, "Banana cherry"}};
    for (const auto& [kind, expected] : cases)
        EXPECT_EQ(titles(kind, now), expected);
    // By now even apple is 31 days old. With nothing recent left, the whole library comes back,
    // newest first and undated last.
    EXPECT_EQ(titles(recentlyAdded, now + std::chrono::days(31)), "apple Banana cherry");
    EXPECT_EQ(SmartPlaylistEngine::tracks(recentlyAdded, TrackList(150, library[2]), now).size(), 100);
}

TEST(PlaylistIOService, ResolvesEveryKindOfLine) {
    // Mixes all three line endings behind a byte order mark. Only the file scheme is decoded, in
    // any case; the http line is taken as a relative path.
    const QString text =
        "\uFEFF#EXTM3U\r\n  # note\rMix/a.flac\n\n../b.mp3\r\n/c.wav\nFILE:///My%20Song.mp3\nhttp://x/y";
    EXPECT_THAT(PlaylistIOService::parseM3U(text, "/u/Lists", "").trackURLs,
        ElementsAre("/u/Lists/Mix/a.flac", "/u/b.mp3", "/c.wav", "/My Song.mp3", "/u/Lists/http:/x/y"));
}

TEST(PlaylistIOService, ExportsLinesThatReadBackAsTheSameFiles) {
    // A raw line break in the title would make "/etc/x" a path line of its own. "/MusicBox" shares
    // only letters with the "/Music/" folder, and "#1.flac" written bare would read back as a
    // comment.
    const TrackList tracks{
        makeTrack({.url = "/Music/Rock/a.flac", .title = "One\n/etc/x", .artist = "A", .duration = 215.5}),
        makeTrack({.url = "/MusicBox/caf\xE9.flac", .title = "Two"}), makeTrack({.url = "/Music/#1.flac"})};
    const QString text = PlaylistIOService::exportM3U8(tracks, "/Music/");
    EXPECT_TRUE(text.startsWith("#EXTM3U\n#EXTINF:216,A - One /etc/x\nRock/a.flac\n#EXTINF:0,Two\n"));
    EXPECT_THAT(PlaylistIOService::parseM3U(text, "/Music", "").trackURLs,
        ElementsAre(tracks[0]->url, tracks[1]->url, tracks[2]->url));
}

} // namespace
} // namespace ravo
