/*
 * Checks lyrics on their way from text to timed lines and back, the lookup of the line being sung,
 * and the sidecar file that holds them beside a song. Saving takes the file as it was read when
 * editing began, and compares it with what is on disk now. From that it knows which encoding and
 * line ends to keep, and whether it is about to replace lines nobody was shown, which then go to a
 * backup first.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Engine/LyricsParserEngine.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using namespace LyricsParserEngine;

// Shortens lines to "time=text" joined by bars, so that a whole result fits in one string. No
// lines give an empty string.
QString outline(const std::vector<LyricLine>& lines) {
    QStringList pieces;
    for (const LyricLine& line : lines)
        pieces << formatText("{:g}={}", line.timestamp, line.text);
    return pieces.join(u'|');
}

TEST(Lyrics, ReadsStampsAndWords) {
    // After a second colon, one or two digits are hundredths and three are thousandths, so ":5"
    // adds 0.05 and ":34" adds 0.34. Lines are sorted by time, and equal times keep their order in
    // the text. An offset is in milliseconds and also moves lines above it; 10 s less 20 s stops
    // at 0, and an offset that is no number leaves the earlier one in force. In the last case no
    // stamp is valid, so no line comes out.
    const std::pair<const char*, const char*> cases[] = {
        {"[00:12.50]Hello\r[00:13]Hi\r\n", "12.5=Hello|13=Hi"},
        {"[01:02:345]a\n[01:02:34]b\n[01:02:5]c", "62.05=c|62.34=b|62.345=a"},
        {"\t[ 00:40 ][00:10]\u00A0Chorus ", "10=Chorus|40=Chorus"},
        {"[00:10]Hello[00:20]World", "10=World|20=World"},
        {"[00:10][Chorus] Sing []", "10=[Chorus] Sing []"},
        {"[00:10]Hello [ar:X]", "10="},
        {"[[00:10]]x\u2028y", "10=]x\u2028y"},
        {"[00:20]c\n[00:10]a\n[00:10]b", "10=a|10=b|20=c"},
        {"[00:10]a\n[offset:+500]\n[offset:abc]", "10.5=a"},
        {"[offset:-20000]\n[00:10]a\n[nan:00]b", "0=a|0=b"},
        {"[0x1::1e1]a", "70=a"},
        {"plain\n[00: 12.5]a\n[00:1,5]b\n[1e999:00]c\n[1:2:3:4]d\n[12]e", ""},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(outline(parse(text).lines), lines) << text;
}

TEST(Lyrics, WritesWhatItReadWithoutShiftingIt) {
    // Stamps are written without the offset, which stays in its tag: 10 s with an offset of 1500
    // is sung at 11.5 s but written as 00:10.00 again. Hundredths are rounded before minutes are
    // split off, so 59.999 becomes 01:00.00 and not 00:60.00. Of two titles the last one wins.
    const std::pair<const char*, const char*> cases[] = {
        {"[al:L][Ar: Some one ][ti:old][ti:A:B][by:me]\n[1:2.345]x", "[ti:A:B]\n[ar:Some one]\n[al:L]\n[01:02.35]x\n"},
        {"[offset:1500]\n[00:10.00]a\n[100:00]b", "[offset:1500]\n[00:10.00]a\n[100:00.00]b\n"},
        {"[offset:-12.5]\n[00:59.999]a", "[offset:-13]\n[01:00.00]a\n"},
        {"[offset:0.5][ti:]", "\n"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(serialize(parse(text)), written);
        // What was written must come out the same again, or repeated saving would make the times
        // drift.
        EXPECT_EQ(serialize(parse(written)), written);
    }
    // Infinite values must still be written as a stamp that can be read back.
    EXPECT_EQ(parse(serialize(parse("[offset:inf]\n[inf:00]a"))).lines.size(), 1);
}

TEST(Lyrics, FindsTheLineBeingSung) {
    const ParsedLyrics lyrics = parse("[0:5]a\n[0:10]b\n[0:10]c\n[0:20]d\n[0:25]e");
    // The active line is the last one whose time has come. Of b and c, both at 10 s, that is c
    // with index 2, and before the first line there is none.
    EXPECT_EQ(lyrics.activeLineIndex(4.99), std::nullopt);
    EXPECT_EQ(lyrics.activeLineIndex(5), 0);
    EXPECT_EQ(lyrics.activeLineIndex(10), 2);
    EXPECT_EQ(lyrics.activeLineIndex(500), 4);

    EXPECT_EQ(lyrics.window(1, 2).active, std::nullopt);
    EXPECT_EQ(outline(lyrics.window(1, 2).upcoming), "5=a|10=b");
    // Asking for nine upcoming lines gives the two that are left, and a negative count gives none.
    EXPECT_EQ(lyrics.window(12, 9).active->text, "c");
    EXPECT_EQ(outline(lyrics.window(12, 9).upcoming), "20=d|25=e");
    EXPECT_EQ(outline(lyrics.window(12, -1).upcoming), "");

    // A lone line at 0 does not count as synced; a later time or a second line does.
    EXPECT_FALSE(parse("[0:0]a").isSynced());
    EXPECT_TRUE(parse("[0:0.5]a").isSynced());
    EXPECT_TRUE(parse("[0:0][0:0]a").isSynced());
    EXPECT_EQ(decodeJson<ParsedLyrics>(encodeJson(lyrics)), lyrics);
}

TEST(Lyrics, SavingASidecarKeepsOneThatCouldNotBeShown) {
    const TemporaryFolder folder;
    const FilePath audio = folder / "song.flac";
    EXPECT_EQ(loadSidecar(audio), std::nullopt);
    for (const char* name : {"song.Lrc", "song.lRC", "song.LRC"}) {
        const FilePath otherCase = folder.write(name, "\xEF\xBB\xBF[00:01]ş");
        const std::optional<ParsedLyrics> shown = loadSidecar(audio);
        ASSERT_TRUE(shown) << name;
        EXPECT_EQ(shown->sourceURL, otherCase);
        EXPECT_EQ(outline(shown->lines), "1=ş");
        // Not a second one beside it, which would disagree with it.
        EXPECT_EQ(saveSidecar("[00:02]b", audio, readLyricsFile(otherCase)), otherCase);
        EXPECT_EQ(readFile(otherCase), "\xEF\xBB\xBF[00:02]b");
        EXPECT_THAT(listDirectory(folder.path()), testing::ElementsAre(otherCase));
        // The last of the three stays. Below, a song.lrc that cannot be read must hide it instead
        // of letting the other spelling show through.
        if (otherCase.fileName().text() != "song.LRC")
            removeFile(otherCase);
    }

    // Each kept, and none of them over another: the first may be the only copy of what the user had.
    // UTF-16 without its mark is valid UTF-8 too, with a NUL after each character.
    const QByteArray unreadables[] = {QByteArray("[00:01]caf\xE9"), QByteArray("\xFF\xFE[\0x", 5),
        QByteArray("\xFE\xFF\xD8\0\0[", 6), QByteArray("\xFF\xFE\0\0[\0\0\0", 8),
        QByteArray("[\0"
                   "0\0"
                   "0\0:\0"
                   "0\0"
                   "1\0]\0x\0\n\0",
            18)};
    const FilePath sidecar = folder / "song.lrc";
    // Each round makes exactly one backup. The first save is not told what was in the file, so it
    // keeps the unreadable bytes; the second passes the file as just read, so its lines count as
    // seen and are replaced without a copy.
    for (const QByteArray& unreadable : unreadables) {
        folder.write("song.lrc", unreadable);
        EXPECT_EQ(loadSidecar(audio), std::nullopt) << unreadable.toHex().data();
        EXPECT_EQ(saveSidecar("[00:02]café", audio), sidecar);
        saveSidecar("[00:03]café\n", audio, readLyricsFile(sidecar));
        EXPECT_EQ(readFile(sidecar), "[00:03]café\n");
    }
    // Lines that were not shown: the sidecar beside lyrics linked from elsewhere, or one rewritten since the editor
    // opened it. Blank lines are nothing to keep, and a backup made already is not made twice.
    const std::optional<LyricsFile> linked = readLyricsFile(folder.write("linked.lrc", "[00:01]elsewhere"));
    // The lyrics shown came from linked.lrc, so the sidecar's own "[00:03]café" was never seen and
    // becomes backup 5.
    saveSidecar("[00:01]elsewhere\n[00:02]more", audio, linked);
    const std::optional<LyricsFile> opened = readLyricsFile(sidecar);
    // The first round makes backup 6. The second finds the same bytes to keep and adds no seventh.
    for (int time = 0; time < 2; ++time) {
        folder.write("song.lrc", "[00:01]by another program");
        saveSidecar("[00:04]mine", audio, opened);
    }
    // A space and a line end in UTF-16: blank once decoded, though the bytes are not.
    folder.write("song.lrc", QByteArray("\xFF\xFE \0\n\0", 6));
    saveSidecar("[00:05]new", audio);
    EXPECT_EQ(readFile(sidecar), "[00:05]new");
    EXPECT_EQ(readFile(folder / "song.lrc.bak"), unreadables[0]);
    for (int number = 1; number < 5; ++number)
        EXPECT_EQ(readFile(folder / FilePath(formatText("song.lrc.{}.bak", number))), unreadables[number]);
    EXPECT_EQ(readFile(folder / "song.lrc.5.bak"), "[00:03]café\n");
    EXPECT_EQ(readFile(folder / "song.lrc.6.bak"), "[00:01]by another program");
    EXPECT_FALSE(fileExists(folder / "song.lrc.7.bak"));

    EXPECT_THROW(saveSidecar("", folder / "gone/song.flac"), FileError);
}

// An opened file is saved twice, first untouched and then edited, and compared byte for byte.
TEST(Lyrics, AnEditedFileKeepsItsEncodingByteOrderMarkAndLineEnds) {
    const TemporaryFolder folder;
    const FilePath audio = folder / "song.flac";
    // Line ends belong to their lines. Here a keeps its bare newline and c its CRLF, while the
    // edited B, the new last line and d, which had no line end, take the CRLF the file begins
    // with.
    const QByteArray mixed = "[ti:Song]\r\n[00:01]a\n[00:02]b\n[00:03]c\r\n[00:04]d";
    const QString mixedEdited = "[ti:Song]\n[00:01]a\n[00:02]B\n[00:03]c\n[00:04]d\n[00:05]new\n";
    const QByteArray mixedSaved = "[ti:Song]\r\n[00:01]a\n[00:02]B\r\n[00:03]c\r\n[00:04]d\r\n[00:05]new\r\n";
    const struct {
        QByteArray file;
        std::optional<QString> edited; ///< Else a line is added.
        QByteArray saved;
    } cases[] = {
        {"\xEF\xBB\xBF[00:01]a\r\n[00:02]b\r\n", {}, "\xEF\xBB\xBF[00:01]a\r\n[00:02]b\r\n[00:03]new\r\n"},
        {"[00:01]a\r[00:02]b", {}, "[00:01]a\r[00:02]b\r[00:03]new\r"},
        {"\xEF\xBB\xBF[00:01]a\n[00:02]b\n", {}, "\xEF\xBB\xBF[00:01]a\n[00:02]b\n[00:03]new\n"},
        {"\xEF\xBB\xBF[00:01]a", {}, "\xEF\xBB\xBF[00:01]a\n[00:03]new\n"},
        // Mixed: only the lines edited or added take the first line end.
        {"[00:01]a\r\n[00:02]b\n", {}, "[00:01]a\r\n[00:02]b\n[00:03]new\r\n"},
        {"[00:01]a\n[00:02]b\r\n", {}, "[00:01]a\n[00:02]b\r\n[00:03]new\n"},
        {mixed, mixedEdited, mixedSaved},
        {"a\r\nb\nc\rd\n", "a\nc\nd\nx\n", "a\r\nc\rd\nx\r\n"},
        {"a\r\nb\nc\r\n", "a\nc\n", "a\r\nc\r\n"},
        {"x\na\r", "x\na\n\n", "x\na\r\r"},
        {markedUtf16("[00:01]ş\r\n[00:02]b\n", "LE"), {}, markedUtf16("[00:01]ş\r\n[00:02]b\n[00:03]new\r\n", "LE")},
        {markedUtf16("[00:01]ş\r\n[00:02]b\n", "BE"), "[00:01]ş\n[00:02]bee\n",
            markedUtf16("[00:01]ş\r\n[00:02]bee\r\n", "BE")},
        {markedUtf16(mixed, "LE"), mixedEdited, markedUtf16(mixedSaved, "LE")},
    };
    for (const auto& [file, edited, saved] : cases) {
        SCOPED_TRACE(file.toHex().toStdString());
        const auto opened = readLyricsFile(folder.write("song.lrc", file));
        ASSERT_TRUE(opened);
        // The editor sees plain newlines only; the original ones come back from the opened file on
        // saving.
        EXPECT_THAT(opened->text.toStdString(), testing::Not(testing::HasSubstr("\r")));
        saveSidecar(opened->text, audio, opened);
        EXPECT_EQ(readFile(folder / "song.lrc"), file);
        const QString added = opened->text + (opened->text.endsWith(u'\n') ? "" : "\n") + "[00:03]new\n";
        // The file read at the start still describes the disk, because the save before it changed
        // no byte.
        saveSidecar(edited.value_or(added), audio, opened);
        EXPECT_EQ(readFile(folder / "song.lrc"), saved);
    }
    // Reads what the last case left behind, so that case has to stay last or this line has to
    // follow it. The title is a tag and gives no line.
    EXPECT_EQ(outline(loadSidecar(audio)->lines), "1=a|2=B|3=c|4=d|5=new");
}

} // namespace
} // namespace ravo
