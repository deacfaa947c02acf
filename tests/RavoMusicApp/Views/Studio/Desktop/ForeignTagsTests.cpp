/*
 * Checks that a genre edit on MP3 files with ID3v2.4 and ID3v2.2 tags leaves the other frames as
 * they were, read by two independent tools. The frames are listed before the library opens, edited
 * once through the batch editor, and compared with the same list after the expected replacements.
 */
#include "Platform/Base/ReplaceFile.h"
#include "RavoMusicApp/Views/Studio/StudioTest.h"
#include "support/tags/TaggedFiles.h"

namespace ravo {
namespace {

using ForeignTags = StudioTest;

TEST_F(ForeignTags, TheBatchEditorWritesOlderAndNewerTagsThatEveryReaderReadsAsBefore) {
    TemporaryFolder pictures;
    const FilePath newer = encodeTone(music("Amber.mp3"), "-metadata title=Amber -metadata genre=Jazz");
    addVersion4Tags(newer, encodePicture(pictures / "front.png"), encodePicture(pictures / "back.jpg"));
    const QByteArray cover = readFile(encodePicture(pictures / "cover.png"));
    const FilePath older = music("Birch.mp3");
    // The tag goes in front of audio encoded without one, so the file holds a single ID3v2 tag.
    replaceFile(older, version2Tag(cover) + readFile(encodeTone(pictures / "bare.mp3", "-id3v2_version 0")));
    const QStringList newerFrames = mutagenFrames(newer);
    const QStringList olderFrames = mutagenFrames(older);
    // The id3v2 tool lists nothing for version 2.4, so the lines it prints after the write show
    // that the tag became one it can read.
    ASSERT_THAT(id3v2Listing(newer), IsEmpty());

    open();
    goTo("Batch Tag Editor");
    EXPECT_TRUE(player.track("Old Song")->hasEmbeddedArtwork);
    press("selectAllLibrary");
    replaceText(view("tag.genre"), "Folk");
    press("writeTags");

    EXPECT_EQ(mutagenFrames(newer), asVersion3Keeps(newerFrames).replaceInStrings("text=['Jazz']", "text=['Folk']"));
    // The copy is needed because replaceInStrings changes its list in place. Version 2.2 names a
    // picture format by three letters, later ones by a MIME type, hence PNG becoming image/png.
    EXPECT_EQ(mutagenFrames(older),
        QStringList(olderFrames)
            .replaceInStrings("text=['Pop']", "text=['Folk']")
            .replaceInStrings("'PNG'", "'image/png'"));
    EXPECT_THAT(id3v2Listing(newer),
        IsSupersetOf(QStringList{"TIT2 (Title/songname/content description): Amber",
            "TPE1 (Lead performer(s)/Soloist(s)): Ann/Bob", "TYER (Year): 2021", "TDAT (Date): 0403",
            "TORY (Original release year): 1999", "TCON (Content type): Folk (80)"}));
    EXPECT_THAT(id3v2Listing(older),
        IsSupersetOf(QStringList{"TIT2 (Title/songname/content description): Old Song",
            "TPE1 (Lead performer(s)/Soloist(s)): Ann", "TYER (Year): 1987", "TCON (Content type): Folk (80)",
            "COMM (Comments): ()[eng]: Hello", "APIC (Attached picture): ()[, 3]: image/png, 101 bytes"}));
    EXPECT_EQ(player.track("Old Song")->genre, "Folk");
}

} // namespace
} // namespace ravo
