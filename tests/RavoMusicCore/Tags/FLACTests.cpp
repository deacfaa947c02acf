#include "RavoMusicCore/Tags/FLACTags.h"
#include "RavoMusicCore/Tags/TagFixture.h"

namespace ravo {
namespace {

using FLAC = TagFixture;

const QByteArray start = "fLaC" + flacBlock(0, QByteArray(34, 0));

QByteArray withComments(const QByteArrayList& comments) {
    return start + flacBlock(4, vorbisCommentBody(comments), true);
}

QByteArray picture(int type, const QByteArray& image, bool isLast = false) {
    return flacBlock(6, flacPictureBody(type, "image/jpeg", image), isLast);
}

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
    const QByteArray content = readFile(encodeTone(folder / "a.flac", "-ar 96000 -ac 6 -sample_fmt s32"));
    EXPECT_EQ(readFLACStreamInfo(ByteSource(content)), (FLACStreamInfo{96'000, 6, 24, 192'000}));
    EXPECT_FALSE(readFLACStreamInfo(ByteSource(content.first(41))));
    EXPECT_FALSE(readFLACStreamInfo(ByteSource(id3Tag(3, "") + content)));
    EXPECT_EQ(readFLACStreamInfo(ByteSource(start))->duration(), 0);
}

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
    EXPECT_EQ(edit(path, {.artworkData = "new"}), head + picture(4, "back") + picture(3, "new", true) + audio);
}

TEST_F(FLAC, AnAbsentFieldIsRemovedUnderAllItsKeys) {
    const FilePath path =
        folder.write("a.flac", withComments({"TITLE=a", "title=b", "DATE=2001", "YEAR=1987", "DESCRIPTION=d"}));
    writeMetadata({.title = ""}, path);
    EXPECT_EQ(readFile(path), start + flacBlock(4, vorbisCommentBody({"DESCRIPTION=d"}, "RavoMusic 1.0"), true));
}

TEST_F(FLAC, WhatCannotBeWrittenWholeIsRefused) {
    using enum AudioTagError::Kind;
    const QByteArray whole = withComments({"TITLE=a"});
    for (const QByteArray& content : {id3Tag(3, "") + whole, whole.chopped(1), start, QByteArray()})
        EXPECT_EQ(refusal(folder.write("a.flac", content)), invalidFLACHeader) << content.toHex().data();
    // Neither audio that no block announces nor a stretch of zeros passes for blocks.
    for (const QByteArray& rest : {"\xFF\xF8" + QByteArray(1 << 24, 1), QByteArray(64, 0) + flacBlock(1, "", true)})
        EXPECT_EQ(refusal(folder.write("a.flac", start + rest)), invalidFLACHeader);
    const QByteArray cutComments = flacBlock(4, vorbisCommentBody({"TITLE=a"}).chopped(1), true);
    EXPECT_EQ(refusal(folder.write("a.flac", start + cutComments)), fileWriteFailed);
    EXPECT_EQ(refusal(folder.write("a.flac", whole), {.artworkData = QByteArray(1 << 24, 'x')}), fileWriteFailed);
}

} // namespace
} // namespace ravo
