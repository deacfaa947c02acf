/*
 * Builds FLAC files block by block, or has a real encoder make them, and checks what is read from
 * them and which exact bytes an edit leaves. Reading is lenient: it skips a broken comment or
 * picture and keeps the rest. Writing is strict: a file whose blocks cannot be followed to the
 * audio is refused and stays as it was. Results are also shown to other tag programs, so that
 * agreement does not rest on the reader and writer sharing a mistake.
 */
#include "RavoMusicCore/Tags/FLACTags.h"
#include "RavoMusicCore/Tags/TagFixture.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Text.h"

#include <QRegularExpression>

namespace ravo {
namespace {

using FLAC = TagFixture;

// The marker, a 4-byte block header and 34 bytes of stream information make 42 bytes. The block is
// not marked as the last, so a test has to add one that is before the file is whole.
const QByteArray start = "fLaC" + flacBlock(0, QByteArray(34, 0));

// The comment block is marked as the last, so nothing may follow it but audio.
QByteArray withComments(const QByteArrayList& comments) {
    return start + flacBlock(4, vorbisCommentBody(comments), true);
}

QByteArray picture(int type, const QByteArray& image, bool isLast = false) {
    return flacBlock(6, flacPictureBody(type, "image/jpeg", image), isLast);
}

// A comment splits at its first equals sign and its value keeps leading spaces, while a space
// before the key makes it unknown. Numbers must start the value: "3/12" gives 3, but "3 of 12" and
// " 3" give nothing. A comment without a sign or with invalid UTF-8 is skipped alone. In the cut
// comment list the block header is sound and only the last entry runs out. Of several pictures the
// last whole one wins, here type 4 over type 3.
TEST_F(FLAC, ReadsFieldsByTheirRules) {
    const std::pair<QByteArray, AudioTagMetadata> cases[] = {
        {withComments({"TITLE= a=b", "Album Artist=ş", " GENRE=x", "DESCRIPTION=d"}),
            {.title = " a=b", .albumArtist = "ş", .comment = "d"}},
        {withComments({"tracknumber=3/12", "DISCNUMBER=/2"}), {.trackNumber = 3, .discNumber = 2}},
        {withComments({"TRACKNUMBER=3 of 12", "DISCNUMBER= 3", "DATE=May 2019"}), {}},
        {withComments({"DATE=2001", "YEAR=1987-05-01"}), {.year = 1987}},
        {withComments({"TITLE", "ALBUM=\xFF", "ARTIST=a"}), {.artist = "a"}},
        {start + flacBlock(4, vorbisCommentBody({"TITLE=a", "ALBUM=b"}).chopped(1), true), {.title = "a"}},
        {start + picture(3, "one") + picture(4, "two") + flacBlock(6, QByteArray(40, '\xFF'))
                + picture(3, "cut").chopped(1),
            {.artworkData = "two", .artworkMimeType = "image/jpeg"}},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(readMetadata(folder.write("a.flac", content)), expected) << content.toHex().data();
}

TEST_F(FLAC, ReadsTheStreamInformation) {
    // 192,000 samples at 96,000 Hz are two seconds of sound; the 32-bit sample format ends up as
    // 24 bits in the file.
    const QByteArray content = readFile(encodeTone(folder / "a.flac", "-ar 96000 -ac 6 -sample_fmt s32"));
    EXPECT_EQ(readFLACStreamInfo(ByteSource(content)), (FLACStreamInfo{96'000, 6, 24, 192'000}));
    // One byte short of the 42 that the marker and the stream information need.
    EXPECT_FALSE(readFLACStreamInfo(ByteSource(content.first(41))));
    EXPECT_FALSE(readFLACStreamInfo(ByteSource(id3Tag(3, "") + content)));
    // The zeroed block has a sample rate of 0, which must give a duration of 0 and not a division
    // by zero.
    EXPECT_EQ(readFLACStreamInfo(ByteSource(start))->duration(), 0);
}

// The edited field moves to the front of the comments and the others follow byte for byte, even
// those that cannot be read. Comments go behind the remaining blocks and pictures come last, so
// the last-block mark has to move from the application block to the final picture.
TEST_F(FLAC, AnEditKeepsOtherCommentsBlocksAndPicturesButNoPadding) {
    const QByteArrayList others{"ARTIST=Ann", "artist=Bob", "TRACKNUMBER=3/12", "DATE=2019-05-01",
        "replaygain_track_gain=-3 dB", "no sign", "X=\xFF"};
    const QByteArray seekTable = flacBlock(3, "seek");
    const FilePath path = folder.write("a.flac",
        start + seekTable + flacBlock(1, QByteArray(9, 0))
            + flacBlock(4, vorbisCommentBody(others + QByteArrayList{"genre=Old"})) + picture(3, "front")
            + picture(4, "back") + flacBlock(2, "application", true) + audio);
    const QByteArray head = start + seekTable + flacBlock(2, "application")
        + flacBlock(4, vorbisCommentBody(QByteArrayList{"GENRE=New"} + others, "RavoMusic 1.0"));

    EXPECT_EQ(edit(path, {.genre = "New"}), head + picture(3, "front") + picture(4, "back", true) + audio);
    // This edit starts from the result of the one before, so the genre is still New. Only the type
    // 3 picture is replaced, and the new one goes to the end.
    EXPECT_EQ(edit(path, {.artworkData = "new"}), head + picture(4, "back") + picture(3, "new", true) + audio);
}

TEST_F(FLAC, AnAbsentFieldIsRemovedUnderAllItsKeys) {
    const FilePath path =
        folder.write("a.flac", withComments({"TITLE=a", "title=b", "DATE=2001", "YEAR=1987", "DESCRIPTION=d", "X=y"}));
    // An empty title counts as absent, so both spellings go, and a missing year takes DATE and
    // YEAR along. The comment equals what DESCRIPTION already says, so that entry is left in place
    // and no COMMENT is added.
    writeMetadata({.title = "", .comment = "d"}, path);
    EXPECT_EQ(readFile(path), start + flacBlock(4, vorbisCommentBody({"DESCRIPTION=d", "X=y"}, "RavoMusic 1.0"), true));
    writeMetadata({}, path);
    EXPECT_EQ(readFile(path), start + flacBlock(4, vorbisCommentBody({"X=y"}, "RavoMusic 1.0"), true));
}

/// The comments as metaflac lists them, and the comment and description as mutagen finds them.
QStringList seenByOtherPrograms(const FilePath& path) {
    QStringList seen =
        QString(runTool("metaflac", {"--export-tags-to=-", path.text()})).split(u'\n', Qt::SkipEmptyParts);
    const QString script = "import sys, mutagen.flac\n"
                           "tags = mutagen.flac.FLAC(sys.argv[1])\n"
                           "print('mutagen', tags.get('comment'), tags.get('description'))";
    // The mutagen line goes last, where the test takes it off before looking at the comments.
    seen += QString(runTool("python3", {"-c", script, path.text()})).trimmed();
    return seen;
}

TEST_F(FLAC, ACommentEditReadsBackAsWrittenAndKeepsWhatOtherProgramsWroteAsDescription) {
    struct Case {
        QStringList written; ///< By metaflac, in this order.
        QString comment;
        QStringList kept;
    };
    // COMMENT beats DESCRIPTION wherever it stands, and among entries with the same key the last
    // one wins.
    const Case cases[] = {
        {{"DESCRIPTION=Theirs"}, "Theirs", {"DESCRIPTION=Theirs"}},
        {{"COMMENT=Ours", "DESCRIPTION=Theirs"}, "Ours", {"DESCRIPTION=Theirs"}},
        {{"DESCRIPTION=Theirs", "COMMENT=Ours", "COMMENT=Later"}, "Later", {"DESCRIPTION=Theirs"}},
        {{"DESCRIPTION=One", "description=Two", "TITLE=Song"}, "Two", {"DESCRIPTION=One", "description=Two"}},
    };
    for (const auto& [written, comment, kept] : cases) {
        const FilePath path = encodeTone(folder / "a.flac");
        // Clears the tags the encoder adds by itself, so that only the listed ones are in the
        // file.
        QStringList arguments{"--remove-all-tags"};
        for (const QString& tag : written)
            arguments += "--set-tag=" + tag;
        runTool("metaflac", arguments + QStringList{path.text()});
        ASSERT_EQ(readMetadata(path).comment, comment) << written.join(' ').toStdString();

        editMetadata(path, [](AudioTagMetadata& tags) { tags.comment = "Edited"; });
        EXPECT_EQ(readMetadata(path).comment, "Edited");
        QStringList others = seenByOtherPrograms(path);
        // The first two words hold the marker and the comment list; the description differs from
        // case to case and is cut off.
        EXPECT_EQ(others.takeLast().section(u' ', 0, 1), "mutagen ['Edited']");
        EXPECT_THAT(others, testing::IsSupersetOf(kept + QStringList{"COMMENT=Edited"}));
        // Two COMMENT entries must have become one, or a program that reads the first would show
        // the old text.
        EXPECT_EQ(others.filter("COMMENT=").size(), 1);

        // Descriptions that survived the edit have to go now, as one of them would otherwise be
        // read back as the comment.
        editMetadata(path, [](AudioTagMetadata& tags) { tags.comment.reset(); });
        EXPECT_EQ(readMetadata(path).comment, std::nullopt);
        EXPECT_EQ(seenByOtherPrograms(path).filter(QRegularExpression("(?i)^(comment|description)=")), QStringList());
        EXPECT_EQ(seenByOtherPrograms(path).last(), "mutagen None None");
        runTool("flac", {"--test", "--silent", path.text()});
    }
}

// Follows the block headers from behind the 4-byte marker. The top bit of a header marks the last
// block and the low 24 bits give the length of the body, so each step is 4 bytes plus that length.
// The file must have a block marked as the last, since nothing else ends the loop properly.
qint64 audioStartOf(const QByteArray& flac) {
    for (qint64 position = 4;;) {
        const quint32 header = ByteReader(flac.sliced(position, 4)).bigEndian(4);
        position += 4 + (header & 0xFF'FFFF);
        if (header & 0x8000'0000)
            return position;
    }
}

TEST_F(FLAC, DamagedBlocksAreRefusedWithWhatIsWrongWithThem) {
    const QByteArray made = readFile(encodeTone(folder / "made.flac", "-metadata title=Song"));
    // Where the encoder put its blocks: the marker, STREAMINFO, then the comments.
    const qint64 comments = 4 + 4 + 34;
    // The mask drops the last-block bit and leaves the type. The damage below is placed by offset
    // and would hit the wrong bytes in another layout.
    ASSERT_EQ(made[comments] & 0x7F, 4) << "the encoder lays out its blocks differently";
    const qint64 commentsEnd = comments + 4 + ByteReader(made.sliced(comments + 1, 3)).bigEndian(3);
    // Works on a copy, so each case has just its own damage.
    const auto withByte = [&](qint64 offset, char value) { return QByteArray(made).replace(offset, 1, &value, 1); };
    // Comments begin at byte 42. Cutting 20 bytes after that leaves the 4-byte header and 16 bytes
    // of body. A high length byte of 0x7F claims over 8 million bytes, more than the file has. In
    // the last case the stream information is not marked as the last block, so the audio at 4 + 4
    // + 34 = 42 stands where a header is expected.
    const std::pair<QByteArray, QString> cases[] = {
        {made.first(comments + 20),
            formatText("the VORBIS_COMMENT block at byte {} is {} bytes long, but the file ends 16 bytes into it.",
                comments, commentsEnd - comments - 4)},
        {made.first(comments + 2),
            formatText("the file ends at byte {}, before a metadata block marked as the last "
                       "one.",
                comments + 2)},
        {withByte(comments + 1, '\x7F'), formatText("the VORBIS_COMMENT block at byte {} is ", comments)},
        {withByte(comments, '\x7F'), formatText("the metadata block at byte {} is of type 127", comments)},
        {QByteArray(made).replace(comments, 4, QByteArray(4, 0)),
            formatText("where a metadata block should begin at byte {}, there are only zeros.", comments)},
        {"fLaC" + flacBlock(0, made.sliced(8, 34)) + made.sliced(audioStartOf(made)),
            "the audio begins at byte 42, but no metadata block before it is marked as the last one."},
    };
    for (const auto& [content, reason] : cases) {
        const FilePath path = folder.write("a.flac", content);
        EXPECT_THAT([&] { edit(path, {.genre = "New"}); },
            testing::ThrowsMessage<AudioTagError>(
                testing::StartsWith(("The FLAC file's metadata is damaged: " + reason).toStdString())));
        // A refusal must leave the file byte for byte as it was.
        EXPECT_EQ(readFile(path), content);
    }
    EXPECT_THAT([&] { edit(folder.write("a.flac", "ID3" + made), {.genre = "New"}); },
        testing::ThrowsMessage<AudioTagError>("File does not begin with a valid FLAC ('fLaC') signature."));
}

// The audio case is built to look right: its first four bytes, FF F8 01 01, read as a last block
// of 16,253,185 bytes, and the 16,777,218 bytes given are enough to hold it. A length check alone
// would accept it. The 64 zeros likewise read as 16 empty blocks before a proper last one.
TEST_F(FLAC, WhatCannotBeWrittenWholeIsRefused) {
    using enum AudioTagError::Kind;
    const QByteArray whole = withComments({"TITLE=a"});
    for (const QByteArray& content : {id3Tag(3, "") + whole, whole.chopped(1), start, QByteArray()})
        EXPECT_EQ(refusal(folder.write("a.flac", content)), invalidFLACHeader) << content.toHex().data();
    // Neither audio that no block announces nor a stretch of zeros passes for blocks.
    for (const QByteArray& rest : {"\xFF\xF8" + QByteArray(1 << 24, 1), QByteArray(64, 0) + flacBlock(1, "", true)})
        EXPECT_EQ(refusal(folder.write("a.flac", start + rest)), invalidFLACHeader);
    // The block itself is whole and only the list inside ends early. Reading puts up with that,
    // but a rewrite would lose the cut entry, so it is refused with another kind of error.
    const QByteArray cutComments = flacBlock(4, vorbisCommentBody({"TITLE=a"}).chopped(1), true);
    EXPECT_EQ(refusal(folder.write("a.flac", start + cutComments)), fileWriteFailed);
    // A block length has 24 bits, so 16,777,215 bytes is the limit and this image alone is one
    // byte over it.
    EXPECT_EQ(refusal(folder.write("a.flac", whole), {.artworkData = QByteArray(1 << 24, 'x')}), fileWriteFailed);
}

} // namespace
} // namespace ravo
