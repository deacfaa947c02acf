// The batch tag editor on FLAC files that other programs tagged or damaged.

#include "RavoMusicApp/Views/Studio/StudioTest.h"

#include "Platform/Base/ReplaceFile.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

namespace ravo {
namespace {

class OtherProgramsFLAC : public StudioTest {
protected:
    void writeGenre(const QString& genre) {
        open();
        goTo("Batch Tag Editor");
        press("selectAllLibrary");
        replaceText(view("tag.genre"), genre);
        press("writeTags");
    }

    static QStringList metaflacTags(const FilePath& file) {
        return QString(runTool("metaflac", {"--export-tags-to=-", file.text()})).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(OtherProgramsFLAC, AnEditKeepsTheirDescriptionAsTheComment) {
    const FilePath song = writeSong("Birch.flac");
    runTool("metaflac",
        {"--remove-all-tags", "--set-tag=TITLE=Birch", "--set-tag=GENRE=Folk", "--set-tag=DESCRIPTION=Recorded live",
            song.text()});

    writeGenre("Jazz");

    EXPECT_FALSE(model().toastIsError());
    EXPECT_THAT(metaflacTags(song), UnorderedElementsAre("TITLE=Birch", "GENRE=Jazz", "DESCRIPTION=Recorded live"));
    runTool("flac", {"--test", "--silent", song.text()});
    EXPECT_EQ(AudioTagEditorEngine::readMetadata(song).comment, "Recorded live");

    // No control of the player edits the comment, so the edit goes through the engine, as the editor's does.
    AudioTagEditorEngine::editMetadata(song, [](AudioTagMetadata& tags) { tags.comment = "Edited"; });
    EXPECT_THAT(metaflacTags(song), IsSupersetOf({"COMMENT=Edited", "DESCRIPTION=Recorded live"}));
    EXPECT_EQ(AudioTagEditorEngine::readMetadata(song).comment, "Edited");
}

TEST_F(OtherProgramsFLAC, AFileWithDamagedBlocksIsLeftAndTheLogSaysWhatIsWrong) {
    // The encoder's blocks, with their length cut so that the last one runs past the end of the file.
    const FilePath song = writeSong("Cedar.flac");
    const QByteArray made = readFile(song);
    const QByteArray damaged = made.first(42) + QByteArray::fromHex("84FFFFFF") + made.sliced(46);
    // STREAMINFO still leads, so that the file is listed.
    replaceFile(song, damaged);

    writeGenre("Jazz");

    EXPECT_TRUE(model().toastIsError());
    EXPECT_EQ(readFile(song), damaged);
    const std::vector<RavoLogEntry> errors = RavoAppLogger::shared("RavoMusic").recentEntries(1, RavoLogLevel::error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0].message.toStdString(),
        StartsWith("Tag write failed for Cedar.flac: The FLAC file's metadata is damaged: the VORBIS_COMMENT block "
                   "at byte 42 is 16777215 bytes long, but the file ends "));
}

} // namespace
} // namespace ravo
