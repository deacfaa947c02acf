/*
 * Edits MP3 files through the fixture's edit() and compares what mutagen, id3v2 and ffprobe read
 * before and after. The tests start from a tag of version 2.4, 2.2 or 1 and expect its values to
 * be carried into the new tag, apart from the one field that is changed. Readings of the old state
 * have to come before edit(), which rewrites the file at the same path. The engine's own
 * readMetadata() is held against the same change, worked out by applying().
 */
#include "RavoMusicCore/Tags/TagFixture.h"

#include <QRegularExpression>

namespace ravo {
namespace {

using namespace testing;
using OtherTaggers = TagFixture;

TEST_F(OtherTaggers, AVersion4TagReadsAsBeforeInEveryReaderOnceItIsVersion3) {
    const FilePath path = encodeTone(folder / "a.mp3",
        "-metadata title=Şarkı -metadata album=Blue -metadata genre=Old -metadata track=5/12 -metadata comment=Note");
    addVersion4Tags(path, encodePicture(folder / "front.png"), encodePicture(folder / "back.jpg"));
    const AudioTagMetadata tags = readMetadata(path);
    // id3v2 lists nothing for this version 4 tag, so a full listing after the edit shows that the
    // tag has become version 3.
    ASSERT_THAT(id3v2Listing(path), IsEmpty());
    const QStringList before = mutagenFrames(path);
    ASSERT_THAT(before, Contains("TIPL(people=[['producer', 'Pat'], ['mix', 'Max']])"));

    edit(path, {.genre = "New"});

    EXPECT_EQ(mutagenFrames(path), asVersion3Keeps(before).replaceInStrings("text=['Old']", "text=['New']"));

    const QStringList listing = id3v2Listing(path);
    // Version 2.3 splits a date over several frames: TYER has the year, TDAT the day and month,
    // TIME the hour and minute. So 0403 is 4 March and 1020 is 10:20.
    EXPECT_THAT(listing,
        IsSupersetOf(QStringList{"TIT2 (Title/songname/content description): Şarkı",
            "TPE1 (Lead performer(s)/Soloist(s)): Ann/Bob", "TYER (Year): 2021", "TDAT (Date): 0403",
            "TIME (Time): 1020", "TORY (Original release year): 1999", "TCON (Content type): New (255)",
            "TRCK (Track number/Position in set): 5/12", "TXXX (User defined text information): (Mood): calm/warm"}));
    // Cuts each line at its first space, so "TYER (Year): 2021" becomes "TYER". It works on a
    // copy, because replaceInStrings changes its list and a failure below still prints the full
    // listing.
    const QStringList identifiers = QStringList(listing).replaceInStrings(QRegularExpression(" .*"), "");
    EXPECT_THAT(identifiers, IsSupersetOf({"IPLS", "TSOP", "TSOA", "TSOT", "TSO2", "USLT", "POPM", "APIC"}));
    EXPECT_THAT(identifiers, Each(Not(AnyOf("TDRC", "TDOR", "TIPL", "TMCL")))) << listing.join('\n').toStdString();
    EXPECT_EQ(readMetadata(path), applying({.genre = "New"}, tags, 0));
}

TEST_F(OtherTaggers, AVersion2TagIsCarriedOverWhole) {
    const QByteArray cover = readFile(encodePicture(folder / "cover.png"));
    const QByteArray audio = readFile(encodeTone(folder / "bare.mp3", "-id3v2_version 0"));
    const FilePath path = folder.write("a.mp3", version2Tag(cover) + audio);
    QStringList listed = id3v2Listing(path);
    QStringList expected = mutagenFrames(path);
    ASSERT_THAT(expected, Contains("TSOP(text=['Ann, The'])"));
    // The genre comes back as the raw text "(13)", not as a name. The empty fourth value is the
    // album artist, which stays unset.
    ASSERT_EQ(readMetadata(path),
        (AudioTagMetadata{"Old Song", "Ann", "Blue", {}, "(13)", 1987, 3, 1, "Hello", cover, "image/png"}));

    EXPECT_TRUE(edit(path, {.title = "New Song"}).endsWith(audio));

    // Version 2.2 names a picture's format in three letters, later versions by MIME type, so the
    // expected frames differ here as well as in the title.
    expected.replaceInStrings("Old Song", "New Song").replaceInStrings("mime='PNG'", "mime='image/png'");
    EXPECT_EQ(mutagenFrames(path), expected);
    // The same frames, under their new identifiers.
    const auto withoutIdentifiers = [](QStringList frames) {
        // Identifiers grow from three characters to four, as TT2 does to TIT2. Sorting what is
        // left takes the order of the frames out of the comparison.
        frames.replaceInStrings(QRegularExpression("^[A-Z0-9]+ "), "").sort();
        return frames;
    };
    listed.replaceInStrings("Old Song", "New Song").replaceInStrings("[PNG, 3]: ", "[, 3]: image/png");
    EXPECT_EQ(withoutIdentifiers(id3v2Listing(path)), withoutIdentifiers(listed));
    EXPECT_EQ(readMetadata(path).title, "New Song");
}

TEST_F(OtherTaggers, AVersion1TagIsReadAndCarriedIntoTheNewTagWhereTheVersion2TagLacksIt) {
    // Each field at its full 30 bytes; with a track number, the comment has 28.
    const QString title(30, u'T');
    const QString artist = "An artist of thirty characters";
    const QString album = "Album of exactly thirty bytes.";
    const QString comment = "A comment of all thirty bytes.";
    const QStringList fields = {"-t", title, "-a", artist, "-A", album, "-y", "1987", "-g", "80"};
    // In both.mp3 the title and artist are in both tags and the version 2 values win; album and
    // year come from version 1.
    const struct {
        const char* name;
        QStringList version1;
        QStringList version2;
        QStringList shownAfter;
    } files[] = {
        {"v1.mp3", fields + QStringList{"-c", comment}, {},
            {"album=" + album, "artist=" + artist, "comment=" + comment, "date=1987", "genre=New", "title=" + title}},
        {"v1.1.mp3", fields + QStringList{"-c", comment.first(28), "-T", "7"}, {},
            {"album=" + album, "artist=" + artist, "comment=" + comment.first(28), "date=1987", "genre=New",
                "title=" + title, "track=7"}},
        {"both.mp3", fields, {"-t", "Mine", "-a", "Ann"},
            {"album=" + album, "artist=Ann", "date=1987", "genre=New", "title=Mine"}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const FilePath path = encodeTone(folder / file.name, "-id3v2_version 0");
        runTool("id3v2", QStringList{"-1"} + file.version1 + QStringList{path.text()});
        // Taken before a version 2 tag goes in front, so it ends with the version 1 block. Finding
        // it at the end of the edited file shows that the block is unchanged, its old genre
        // included.
        const QByteArray audioAndBlock = readFile(path);
        if (!file.version2.isEmpty())
            runTool("id3v2", QStringList{"-2"} + file.version2 + QStringList{path.text()});
        const AudioTagMetadata tags = readMetadata(path);
        EXPECT_EQ(tags.genre, "Folk");
        EXPECT_EQ(tags.album, album);

        const QByteArray after = edit(path, {.genre = "New"});

        EXPECT_EQ(ffprobeTags(path), file.shownAfter);
        // A duplicate or extra frame that ffprobe's listing does not show would raise this count.
        EXPECT_EQ(mutagenFrames(path).size(), file.shownAfter.size());
        EXPECT_EQ(readMetadata(path), applying({.genre = "New"}, tags, 0));
        EXPECT_TRUE(after.endsWith(audioAndBlock));
    }
}

} // namespace
} // namespace ravo
