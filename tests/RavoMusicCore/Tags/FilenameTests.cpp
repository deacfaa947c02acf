/*
 * Checks the way from file name to tags and from tags to file name, and then the renaming on disk
 * that uses such names. Names built from tags must stay a single path component, whatever the tags
 * contain. Renaming must leave other files alone, so those tests look at the folder afterwards as
 * well.
 */
#include "RavoMusicCore/Tags/TagFixture.h"

namespace ravo {
namespace {

using Filenames = TagFixture;
using enum FilenameTemplate;

TEST_F(Filenames, SuggestTags) {
    // A dash separates parts only with spaces around it, except after a track number. Underscores
    // stand for spaces only in a name without real ones, and four digits are not a track number.
    const std::pair<QString, FilenameTagSuggestion> cases[] = {
        {"/music/01-07 - Artist - Title - Live.flac", {1, 7, "Artist", "Title - Live"}},
        {"07. Song Name.mp3", {.trackNumber = 7, .title = "Song Name"}},
        {"3—Song.mp3", {.trackNumber = 3, .title = "Song"}},
        {"My_Artist_-_My_Song.mp3", {.artist = "My Artist", .title = "My Song"}},
        {"My_Song Live.mp3", {.title = "My_Song Live"}},
        {"Artist – Title.m4a", {.artist = "Artist", .title = "Title"}},
        {"Artist-Title.m4a", {.title = "Artist-Title"}},
        {"1234 Song.mp3", {.title = "1234 Song"}},
        {"  .mp3", {.title = "  "}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(parseFilenameToTags(name), expected) << qPrintable(name);
}

TEST_F(Filenames, FollowTheTemplateAndStayInTheirFolder) {
    AudioTrack track{.url = "/music/a.MP3", .title = "AC/DC: Live?", .artist = "Band", .trackNumber = 5};
    EXPECT_EQ(formatFilename(track, trackArtistTitle), "05 - Band - AC DC Live.MP3");
    EXPECT_EQ(formatFilename(track, trackTitle), "05 - AC DC Live.MP3");
    EXPECT_EQ(formatFilename(track, artistTitle), "Band - AC DC Live.MP3");

    // Dots and spaces alone leave no usable title, so the placeholder steps in; the missing track
    // number and extension are left out.
    track = {.url = "/music/a", .title = ". ."};
    EXPECT_EQ(formatFilename(track, trackArtistTitle), "Unknown Artist - Untitled");
    EXPECT_EQ(sanitizeFilenameComponent(QString("../../a") + QChar(0) + "b\t\n c"), "a b c");
    // An unpaired surrogate must not hide the slash behind it.
    EXPECT_FALSE(sanitizeFilenameComponent(QChar(0xD800) + QString("/a")).contains(u'/'));
}

TEST_F(Filenames, RenamingNeverOverwrites) {
    AudioTrack track{.url = folder.write("a.mp3", "first"), .title = "Song"};
    track.url = renameTrackFile(track, trackTitle);
    // The track already has this name, so finding its own file there is no conflict.
    EXPECT_EQ(renameTrackFile(track, trackTitle), folder / "Song.mp3");

    track.url = folder.write("b.mp3", "second");
    EXPECT_THAT([&] { renameTrackFile(track, trackTitle); },
        testing::ThrowsMessage<AudioTagError>("A file named 'Song.mp3' already exists in this folder."));
    EXPECT_EQ(readFile(folder / "Song.mp3"), "first");
    EXPECT_THAT(listDirectory(folder.path()), testing::ElementsAre(folder / "Song.mp3", folder / "b.mp3"));

    // The other template gives a name that is still free, so the error comes from the missing
    // source and not from a clash.
    track.url = folder / "missing.mp3";
    EXPECT_THROW(renameTrackFile(track, artistTitle), FileError);
}

} // namespace
} // namespace ravo
