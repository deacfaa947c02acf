/*
 * Runs the tag engine on files that ffmpeg has encoded and on small hand-made ones, covering
 * reading, writing, refusals and the overlay of a patch. Writes go through the fixture's edit(),
 * which reads, overlays and writes back; refusal() does the same, returns the kind of error and
 * checks that the file kept its content. Expected values come from an independent program where
 * the whole file matters, and from literal metadata elsewhere.
 */
#include "RavoMusicCore/Tags/TagFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace ravo {
namespace {

using TagEngine = TagFixture;

// The space at the end matters: the tests append further ffmpeg options directly to this string.
const QString usualTags = "-metadata title=Şarkı -metadata artist=Ann -metadata album=Blue -metadata genre=Old "
                          "-metadata date=2021-03-04 -metadata track=5/12 -metadata comment=Note ";

/// Every tag and a digest of every packet, pictures included, as another program finds them.
QStringList independentView(const FilePath& path) {
    const QString entries = "format_tags:stream_tags:packet=data_hash";
    QStringList lines = QString(
        runTool("ffprobe",
            {"-v", "error", "-show_data_hash", "md5", "-show_entries", entries, "-of", "default=nw=1", path.text()}))
                            .split(u'\n');
    // Ignoring case keeps a line that comes back as GENRE in the place where genre stood, so the
    // lists still match line by line once the name is lowered.
    lines.sort(Qt::CaseInsensitive);
    return lines;
}

TEST_F(TagEngine, AnotherProgramSeesOnlyTheGenreChange) {
    // The two pictures become inputs 1 and 2 after the tone, and are copied as attached pictures.
    // Only the second gets a title, which has to survive the edit as a stream tag.
    const QString pictures = "-i " + encodePicture(folder / "front.png").text() + " -i "
        + encodePicture(folder / "back.jpg").text()
        + " -map 0 -map 1 -map 2 -c:v copy -disposition:v attached_pic -metadata:s:v:1 title=Sırt ";
    const std::pair<const char*, const char*> files[] = {
        {"a.flac", ""}, {"3.mp3", "-id3v2_version 3"}, {"4.mp3", "-id3v2_version 4"}};
    for (const auto& [name, options] : files) {
        const FilePath path =
            encodeTone(folder / name, pictures + usualTags + "-metadata REPLAYGAIN_TRACK_GAIN=-3 " + options);
        QStringList expected = independentView(path);
        ASSERT_THAT(expected, testing::IsSupersetOf({"TAG:genre=Old", "TAG:track=5/12", "TAG:title=Sırt"})) << name;
        expected.replaceInStrings("genre=Old", "genre=New");
        // The tag at the front may change its length, so the audio is compared from the end of the
        // file.
        const QByteArray ending = readFile(path).last(10'000);

        EXPECT_TRUE(edit(path, {.genre = "New"}).endsWith(ending)) << name;
        EXPECT_EQ(independentView(path).replaceInStrings("GENRE", "genre"), expected) << name;
    }
    runTool("flac", {"--test", "--silent", (folder / "a.flac").text()});
}

TEST_F(TagEngine, OtherFormatsAreReadButNeverWritten) {
    const AudioTagMetadata expected{.title = "Şarkı",
        .artist = "Ann",
        .album = "Blue",
        .genre = "Old",
        .year = 2021,
        .trackNumber = 5,
        .comment = "Note"};
    // The file "none" holds FLAC but has no extension: it is read by its content, yet writing is
    // refused.
    const std::pair<const char*, const char*> files[] = {
        {"a.m4a", ""}, {"a.wav", ""}, {"a.caf", ""}, {"a.aiff", "-write_id3v2 1"}, {"none", "-f flac"}};
    for (const auto& [name, options] : files) {
        // The album artist is missing from the expected metadata, so a value read into that field
        // would fail the comparison.
        const FilePath path = encodeTone(folder / name, usualTags + "-metadata album_artist=Unread " + options);
        EXPECT_EQ(readMetadata(path), expected) << name;
        EXPECT_EQ(refusal(path), AudioTagError::Kind::unsupportedWriteFormat) << name;
    }
    // No b.M4A exists at this point, so the refusal rests on the name alone. The message shows the
    // extension in lower case.
    EXPECT_THAT([&] { writeMetadata({}, folder / "b.M4A"); },
        testing::ThrowsMessage<AudioTagError>(testing::EndsWith("Format '.m4a' will update library catalog only.")));

    const FilePath cover = encodePicture(folder / "cover.png");
    const FilePath covered =
        encodeTone(folder / "b.m4a", "-i " + cover.text() + " -c:v copy -disposition:v attached_pic");
    EXPECT_EQ(
        readMetadata(covered), (AudioTagMetadata{.artworkData = readFile(cover), .artworkMimeType = "image/png"}));
}

TEST_F(TagEngine, AnotherFormatThatIsNamedMp3GetsNoTagInFront) {
    // Each string serves both as ffmpeg options and as the start of the file name, as in
    // "wav.mp3". The name passes as MP3, so the write fails on the content, with fileWriteFailed
    // and not unsupportedWriteFormat.
    for (const QString format : {"mp4 -c:a aac", "wav", "flac"}) {
        const FilePath path = encodeTone(folder / FilePath(format + ".mp3"), "-f " + format);
        EXPECT_EQ(refusal(path), AudioTagError::Kind::fileWriteFailed) << path.c_str();
    }
}

TEST_F(TagEngine, ReadingFallsBackAndNeverFails) {
    EXPECT_EQ(readMetadata(encodeTone(folder / "really mp3.flac", usualTags + "-f mp3")).title, "Şarkı");

    const FilePath tagged = encodeTone(folder / "a.wav", usualTags);
    // The replacement is four bytes for four, so the sizes stored in the WAV file still hold. The
    // lone byte E9 is not valid UTF-8 and has to be read as Latin-1.
    EXPECT_EQ(readMetadata(folder.write("latin.wav", readFile(tagged).replace("Blue", "Caf\xE9"))).album, "Café");
    ASSERT_EQ(::mkfifo((folder / "pipe.mp3").c_str(), 0600), 0);
    // Opening a pipe that has no writer would block, so the reader must not wait on it. The last
    // two lead ffmpeg on to a.wav, whose tags must not turn up here.
    for (const FilePath& path :
        {folder / "missing.mp3", folder / "pipe.mp3", folder.path(), folder.write("text.m4a", "text"),
            folder.write("list.wav", "ffconcat version 1.0\nfile a.wav\n"), FilePath("concat:" + tagged.bytes())})
        EXPECT_EQ(readMetadata(path), AudioTagMetadata()) << path.c_str();
}

TEST_F(TagEngine, WritingKeepsLinksAndModesAndSaysWhyItFailed) {
    const FilePath target = folder.write("a.mp3", audio);
    const FilePath link = folder / "link.mp3";
    ASSERT_EQ(::symlink("a.mp3", link.c_str()), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    edit(link, {.title = "Hi"});
    EXPECT_EQ(readMetadata(target).title, "Hi");
    // The link must still be a link, and its target must keep mode 640, even though the edit went
    // through the link.
    EXPECT_EQ(runTool("stat", {"-c", "%F %a", link.text(), target.text()}), "symbolic link 777\nregular file 640\n");

    ASSERT_EQ(::chmod(target.c_str(), 0440), 0);
    EXPECT_EQ(refusal(target), AudioTagError::Kind::fileWriteFailed);
    EXPECT_EQ(refusal(folder / "missing.mp3"), AudioTagError::Kind::fileReadFailed);
    // Neither the edit nor the refusals may leave a temporary file in the folder.
    EXPECT_THAT(listDirectory(folder.path()), testing::ElementsAre(target, link));
}

TEST_F(TagEngine, APatchOverlaysOnlyWhatItHolds) {
    const AudioTagMetadata old{"t", "a", "b", "c", "g", 1999, 9, 2, "note", "old", "image/gif"};
    const QByteArray png = "\x89PNG\r\n\x1A\n";
    // An empty title counts as nothing to apply, whereas the single space in the next patch
    // replaces the old title.
    EXPECT_EQ(applying({.title = ""}, old, 3), old);
    // The track number is the patch's 1 plus the offset 3, so 4. Disc and comment are not in the
    // patch and stay, and the MIME type follows the new picture's bytes, not the old image/gif.
    EXPECT_EQ(applying({" ", "A", "B", "C", "G", 2020, png, 1}, old, 3),
        (AudioTagMetadata{" ", "A", "B", "C", "G", 2020, 4, 2, "note", png, "image/png"}));
    // missingYear fills a year only where there is none: 1999 stays, while empty metadata gets
    // 2001.
    EXPECT_EQ(applying({.missingYear = 2001}, old, 3), old);
    EXPECT_EQ(applying({.missingYear = 2001}, {}, 3).year, 2001);
    // Four bytes are too few to be recognised as PNG, and the answer falls back to JPEG.
    EXPECT_EQ(detectImageMimeType(png.first(4)), "image/jpeg");
}

} // namespace
} // namespace ravo
