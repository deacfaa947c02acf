/*
 * Checks the lyrics page and its editor against real files lying beside the songs. A test usually
 * writes a sidecar, opens the page with the song playing, drives it with presses and typed text,
 * and then reads both the page and the bytes on disk. The bytes matter as much as the words:
 * encoding, byte-order mark and line ends have to survive an edit, and content that a save would
 * lose has to be kept in a .bak file. The editor reads its text from disk when it opens, so tests
 * replace the file while the page is on show.
 */
#include "Platform/Base/ReplaceFile.h"
#include "RavoMusicApp/Views/Playback/PlaybackTest.h"

#include <QDir>

namespace ravo {
namespace {

class Lyrics : public PlaybackTest {
protected:
    // Both songs are on disk before a test opens the studio. Song lasts 70 seconds because the
    // tests seek in it as far as 65.456.
    Lyrics() {
        writeSong("Song.flac", {}, tone(70));
        writeSong("Other.flac", {}, tone(2));
    }

    // A sidecar that the page is to find from the start must be written before this call.
    void openPage() {
        open();
        play("Song");
        showPage(MusicSidebarDestination::lyrics);
    }

    // The text held in the editor, which may differ from the file until it is saved.
    QString draft() const { return typedText(view("lyricsText")); }
};

TEST_F(Lyrics, AClickSeeksAndTheActiveLineComesToTheMiddle) {
    QString text = "[00:00.50]\n";
    for (int second = 1; second < 60; ++second)
        text += formatText("[00:{:02}.00]Line {}\n", second, second);
    replaceFile(music("Song.lrc"), text.toUtf8());
    openPage();
    EXPECT_THAT(pageTexts(), IsSupersetOf({"00:00.50", "♪ ♪ ♪"}));

    click(findText(*window, "Line 3"));
    EXPECT_EQ(model().clockState.currentTime(), 3);

    model().seek(40);
    // Polled, because the list may need time to scroll. findText returns a reference, so the line
    // is first made sure to be there.
    EXPECT_TRUE(eventually([&] {
        if (!pageTexts().contains("Line 40"))
            return false;
        const Element& line = findText(*window, "Line 40");
        // The line's centre, in the coordinates of the lyrics view, must lie less than 6 from half
        // its height.
        return std::abs(line.mapTo(&view("lyrics"), line.rect().center()).y() - view("lyrics").height() / 2) < 6;
    }));
    keepScreenshots("lyrics");
}

TEST_F(Lyrics, TheEditorWritesASidecarThatShowsAtOnce) {
    openPage();
    keepScreenshots("no-lyrics");
    // Stamps have hundredths of a second: 65.456 is 1 minute and 5.456 seconds, rounded to
    // [01:05.46].
    model().seek(65.456);
    press("createLyrics");
    press("insertTimestamp");
    typeText("Sung");
    EXPECT_EQ(draft(), "[ti:Song]\n[ar:Unknown Artist]\n[00:00.00]\n[01:05.46]Sung");
    // The line already has words, so the second stamp starts a line of its own although the
    // position has not moved.
    press("insertTimestamp");
    EXPECT_TRUE(draft().endsWith("[01:05.46]Sung\n[01:05.46]"));
    keepScreenshots("lyrics-editor");

    replaceText(view("lyricsText"), "[00:01.00]Typed");
    press("saveLyrics");
    EXPECT_EQ(tryReadUtf8File(music("Song.lrc")), "[00:01.00]Typed");
    // Saving closes the editor, and the page shows the new line without being opened again.
    EXPECT_FALSE(has("lyricsText"));
    EXPECT_THAT(pageTexts(), Contains("Typed"));

    press("editLyrics");
    replaceText(view("lyricsText"), "Abandoned");
    press("cancelLyrics");
    // Opening the editor again shows the saved text, so cancelling has dropped the abandoned one.
    press("editLyrics");
    EXPECT_EQ(draft().trimmed(), "[00:01.00]Typed");
}

TEST_F(Lyrics, TheEditorStaysWithItsTrackAndKeepsItsTextWhenSavingFails) {
    openPage();
    press("editLyrics");
    // Without a sidecar, this button offers two sample lines, where createLyrics offers title,
    // artist and a first stamp.
    EXPECT_EQ(draft(), "[00:00.00]First line…\n[00:05.00]Second line…");
    replaceText(view("lyricsText"), "[00:01.00]Mine");
    // The current track changes while the editor is open; the draft must still be saved beside
    // Song.
    play("Other");

    // A directory with the sidecar's name makes the write fail.
    createDirectories(music("Song.lrc"));
    press("saveLyrics");
    EXPECT_EQ(draft(), "[00:01.00]Mine");
    EXPECT_EQ(shownTexts(*view("lyricsText").parentWidget()).filter("Could not save .lrc file: ").size(), 1);
    keepScreenshot(*window, "lyrics-error");

    // rmdir removes empty directories alone, so this also shows that the failed save left nothing
    // inside. The same draft can then be saved by pressing again.
    ASSERT_TRUE(QDir().rmdir(music("Song.lrc").text()));
    press("saveLyrics");
    EXPECT_EQ(tryReadUtf8File(music("Song.lrc")), "[00:01.00]Mine");
    EXPECT_FALSE(fileExists(music("Other.lrc")));
    EXPECT_FALSE(model().hasActiveLyrics());
}

TEST_F(Lyrics, TheEditorStartsFromTheFileRatherThanFromWhatIsOnShow) {
    replaceFile(music("Song.lrc"), "[00:01.00]On show");
    openPage();
    // Changed after the page has read it. An editor filled from the page would overwrite the newer
    // words when saved.
    replaceFile(music("Song.lrc"), "[00:01.00]Newer");
    press("editLyrics");
    EXPECT_EQ(draft().trimmed(), "[00:01.00]Newer");
}

TEST_F(Lyrics, AFileSavedUnchangedKeepsItsBytesAndEditedItsForm) {
    // As other programs write them: credits, comments, stamps sharing a line, Windows line ends, a byte-order mark.
    const QByteArray crlf = "\xEF\xBB\xBF[ar:Nina]\r\n[ti:Song]\r\n[by:someone]\r\n[re:A Lyrics Tool 2.1]\r\n"
                            "[length:01:10]\r\n[offset:+100]\r\n# a comment\r\n[00:01.00][00:30.00]two stamps\r\n"
                            "[Chorus]\r\n[00:40.00]  \xC2\xA0"
                            "caf\xC3\xA9\r\n";
    // A row holds the file, the draft expected from it, and the file expected after an edit. In
    // the bytes above, the literal is split before "caf" because c, a and f are hex digits and
    // would be read as part of the escape.
    const struct {
        const char* name;
        QByteArray bytes;
        QString shown;
        QByteArray edited;
    } files[] = {
        {"CRLF with a byte-order mark", crlf,
            "[ar:Nina]\n[ti:Song]\n[by:someone]\n[re:A Lyrics Tool 2.1]\n[length:01:10]\n[offset:+100]\n# a comment\n"
            "[00:01.00][00:30.00]two stamps\n[Chorus]\n[00:40.00]  \u00A0café\n",
            crlf + "[00:42.00]x\r\n[00:42.00]"},
        {"old Mac line ends, no final one", "[00:01.00]a\r[00:02.00]b", "[00:01.00]a\n[00:02.00]b",
            "[00:01.00]a\r[00:02.00]b\r[00:42.00]x\r[00:42.00]"},
    };
    replaceFile(music("Song.lrc"), crlf);
    openPage();
    // The offset of +100 milliseconds moves 00:01.00 to 00:01.10, and the line with two stamps is
    // listed at both of its times.
    EXPECT_THAT(pageTexts(), IsSupersetOf({"two stamps", "00:01.10", "00:30.10"}));
    model().seek(42);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        replaceFile(music("Song.lrc"), file.bytes);
        press("editLyrics");
        EXPECT_EQ(draft(), file.shown);
        if (file.bytes == crlf)
            keepScreenshots("lyrics-editor-file");
        // Saved without an edit: the draft showed plain line feeds and no byte-order mark, but the
        // file must get back precisely what it had.
        press("saveLyrics");
        EXPECT_EQ(readFile(music("Song.lrc")), file.bytes);

        press("editLyrics");
        press("insertTimestamp");
        typeText("x");
        press("insertTimestamp");
        press("saveLyrics");
        // The old bytes stay and the added lines take the file's own line end. The first file ends
        // with one, so the stamp follows directly; the second does not, so a break is put before
        // the stamp.
        EXPECT_EQ(readFile(music("Song.lrc")), file.edited);
    }

    // What the editor could not show it does not claim to keep; the file is kept aside instead.
    const QByteArray latin1 = "[00:01.00]caf\xE9\r\n";
    replaceFile(music("Song.lrc"), latin1);
    press("editLyrics");
    // A lone E9 byte is not valid UTF-8, so the editor offers its sample lines as if there were no
    // sidecar.
    EXPECT_EQ(draft(), "[00:00.00]First line…\n[00:05.00]Second line…");
    press("saveLyrics");
    EXPECT_EQ(readFile(music("Song.lrc.bak")), latin1);
}

TEST_F(Lyrics, AUtf16SidecarOfAMixedCaseNameIsShownAndSavedInItsOwnForm) {
    // The line ends are mixed: the second line ends in a bare line feed, the others in CRLF.
    const QByteArray mixed = "[ti:Song]\r\n[00:01.00]Şarkı\n[00:02.00]two\r\n";
    replaceFile(music("Song.Lrc"), markedUtf16(mixed, "BE"));
    openPage();
    EXPECT_THAT(pageTexts(), IsSupersetOf({"Şarkı", "two"}));
    model().seek(42);
    press("editLyrics");
    EXPECT_EQ(draft(), "[ti:Song]\n[00:01.00]Şarkı\n[00:02.00]two\n");
    press("insertTimestamp");
    typeText("x");
    press("saveLyrics");
    // Even the mixed line ends are kept as they were; the save adds just the stamp and the x.
    EXPECT_EQ(readFile(music("Song.Lrc")), markedUtf16(mixed + "[00:42.00]x", "BE"));
    // The save goes to the name that was found, with no second file in another case beside it.
    EXPECT_FALSE(fileExists(music("Song.lrc")));
    EXPECT_THAT(pageTexts(), Contains("x"));

    const TemporaryFolder elsewhere;
    const FilePath attached = elsewhere.write("From a tool.lrc", markedUtf16("[00:03.00]Attached", "LE"));
    // Answers the request for a file in place of a user.
    player.choose = [&](const FileRequest&) { return std::vector{attached}; };
    press("loadLyrics");
    EXPECT_THAT(pageTexts(), Contains("Attached"));
    // The editor shows the attached file's lines, not the sidecar's, which saving over it keeps aside.
    const QByteArray sidecar = readFile(music("Song.Lrc"));
    press("editLyrics");
    EXPECT_EQ(draft(), "[00:03.00]Attached");
    typeText("!");
    press("saveLyrics");
    // The edited lines replace the sidecar, so its former bytes, read before the save, go to the
    // .bak file. The attached file itself is not written to.
    EXPECT_EQ(readFile(music("Song.Lrc.bak")), sidecar);
    EXPECT_EQ(readFile(attached), markedUtf16("[00:03.00]Attached", "LE"));
}

TEST_F(Lyrics, ASidecarThatIsNotTextIsSaidToBeSoAndKeptAsideWhenNewLinesReplaceIt) {
    const QByteArray latin1 = "[00:01.00]caf\xE9\r\n";
    replaceFile(music("Song.lrc"), latin1);
    // The user's own, or what an earlier save kept: the only copy of what was there.
    const QByteArray earlier = "[00:01.00]the first words";
    replaceFile(music("Song.lrc.bak"), earlier);
    openPage();
    EXPECT_THAT(pageTexts(),
        IsSupersetOf({"\"Song.lrc\" could not be read as text",
            "It is neither UTF-8 nor UTF-16 with a byte order mark. Convert it in another program, "
            "attach another file, or author synced lines directly; saving over it keeps a copy of it beside it, "
            "ending in .bak."}));
    keepScreenshots("lyrics-unreadable");

    press("createLyrics");
    replaceText(view("lyricsText"), "[00:01.00]café");
    press("saveLyrics");
    // A .bak that is already there is never overwritten: it keeps its bytes, and the new copy goes
    // to Song.lrc.1.bak.
    EXPECT_EQ(readFile(music("Song.lrc.bak")), earlier);
    EXPECT_EQ(readFile(music("Song.lrc.1.bak")), latin1);
    EXPECT_EQ(tryReadUtf8File(music("Song.lrc")), "[00:01.00]café");
    EXPECT_THAT(pageTexts(), Contains("café"));
}

TEST_F(Lyrics, ASidecarWithoutTimedLinesIsTheStartingTextAndABlankOneKeepsItsForm) {
    replaceFile(music("Song.lrc"), "Plain words\nwithout times");
    openPage();
    // Neither button may put its own starting lines in place of words that the file already holds.
    // Escape leaves the editor without saving, so the second button meets the same file.
    for (const char* opener : {"createLyrics", "editLyrics"}) {
        press(opener);
        EXPECT_EQ(draft(), "Plain words\nwithout times");
        pressKey(Qt::Key_Escape);
    }

    // As a lyrics tool leaves a file that it has made but not yet filled.
    replaceFile(music("Song.lrc"), markedUtf16("\r\n", "BE"));
    press("createLyrics");
    // A file with nothing but a line break counts as blank: the draft gets the usual starting
    // lines, followed by that break.
    EXPECT_EQ(draft(), "[ti:Song]\n[ar:Unknown Artist]\n[00:00.00]\n");
    press("saveLyrics");
    // The blank file still decides the form: big-endian UTF-16, with CRLF for each line feed of
    // the draft. It held no words to lose, so no copy is kept.
    EXPECT_EQ(readFile(music("Song.lrc")), markedUtf16("[ti:Song]\r\n[ar:Unknown Artist]\r\n[00:00.00]\r\n", "BE"));
    EXPECT_FALSE(fileExists(music("Song.lrc.bak")));
}

} // namespace
} // namespace ravo
