#include "RavoMusicCore/Tags/TagFixture.h"

namespace ravo {
namespace {

using ID3 = TagFixture;

QByteArray text(const char* id, const QByteArray& latin1) {
    return id3Frame(3, id, '\0' + latin1);
}

QByteArray picture(char type, const QByteArray& image) {
    return id3Frame(3, "APIC", bytes("\0image/jpeg\0") + type + '\0' + image);
}

QByteArray utf16(const QString& value) {
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
}

TEST_F(ID3, ReadsFieldsByTheirRules) {
    const std::pair<QByteArray, AudioTagMetadata> cases[] = {
        {text("TIT2", " Caf\xE9 ") + text("TALB", "B") + text("TPE2", "C"),
            {.title = "Café", .album = "B", .albumArtist = "C"}},
        {id3Frame(3, "TIT2", bytes("\1\xFE\xFF\1\x5F\0\0")), {.title = "ş"}},
        {id3Frame(3, "TIT2", "\2\1\x5F"), {.title = "ş"}},
        {id3Frame(3, "TIT2", "\3\xFF") + id3Frame(3, "TALB", "\7\xE9"), {.album = "é"}},
        {text("TCON", "(17)Rock"), {.genre = "Rock"}},
        {text("TCON", "(17)"), {.genre = "(17)"}},
        {text("TCON", bytes("(17)\0Rock")), {.genre = "Rock"}},
        {text("TCON", "Rock") + text("TCON", ""), {}},
        {text("TDRC", "2004-05-06T10:00") + text("TYER", "soon"), {.year = 2004}},
        {text("TRCK", "3/12") + text("TRCK", "x") + text("TPOS", "/12"), {.trackNumber = 3, .discNumber = 12}},
        {text("COMM", bytes("engnote\0Hello")), {.comment = "Hello"}},
        {picture(3, "one") + text("APIC", bytes("\xE9\0\4d\0two")) + picture(3, ""),
            {.artworkData = "two", .artworkMimeType = "image/jpeg"}},
        {id3Frame(3, "TALB", "") + text("TIT2", "A"), {.title = "A"}},
        {text("TIT2", "A") + '\0' + text("TALB", "B"), {.title = "A"}},
        {text("TIT2", "A") + text("TALB", "cut short").chopped(1), {.title = "A"}},
        {id3Frame(3, "TIT2", bytes("\0\0\0\2\0compressed"), '\x80'), {}},
    };
    for (const auto& [frames, expected] : cases)
        EXPECT_EQ(readMetadata(folder.write("a.MP3", id3Tag(3, frames) + audio)), expected) << frames.toHex().data();
}

TEST_F(ID3, ReadsEachFramingOfATag) {
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {id3Tag(3, bigEndian32(6) + QByteArray(6, 1) + text("TPE1", "A"), 0x40), "A"},
        {id3Tag(4, synchsafe32(6) + QByteArray(2, 1) + text("TPE1", "A"), 0x40), "A"},
        {id3Tag(4, id3Frame(4, "TPE1", '\3' + QByteArray(200, 'a'))), QString(200, u'a')},
        {id3Tag(4, id3Frame(4, "TPE1", bytes("\3Ann\0Bob\0"))), "Ann/Bob"},
        {id3Tag(3, id3Frame(3, "TPE1", '\1' + utf16("Ann")).replace("\xFF", bytes("\xFF\0")), '\x80'), "Ann"},
        {id3Tag(4, id3Frame(4, "TPE1", synchsafe32(5) + bytes("\1\xFF\0\xFEZ\0"), 0x03)), "Z"},
        {id3Tag(3, bigEndian32(0xFFFF'FFFF) + text("TPE1", "A"), 0x40), std::nullopt},
        {id3Tag(2, text("TPE1", "A")), std::nullopt},
        {"ID3", std::nullopt},
    };
    for (const auto& [tag, artist] : cases)
        EXPECT_EQ(readMetadata(folder.write("a.mp3", tag)).artist, artist) << tag.toHex().data();
}

TEST_F(ID3, WritesANewTagInFrontOfUntaggedAudio) {
    const FilePath path = folder.write("a.mp3", audio);
    EXPECT_EQ(edit(path, {.title = "Hi"}),
        QByteArray::fromHex("49443303000000000011 54495432 00000007 0000 01FFFE48006900") + audio);

    const AudioTagMetadata all{"Şarkı 🎵", "b", "c", "d", "e", 1999, 7, 2, "f", bytes("\xFF\0\xFF"), "image/png"};
    writeMetadata(all, path);
    EXPECT_EQ(readMetadata(path), all);

    writeMetadata({.title = ""}, path);
    EXPECT_EQ(readMetadata(path), (AudioTagMetadata{.artworkData = all.artworkData, .artworkMimeType = "image/png"}));
}

TEST_F(ID3, AnEditLeavesEveryOtherFrameAsItWas) {
    const QByteArray others = text("TRCK", "3/12") + text("USLT", bytes("eng\0La la")) + text("POPM", "\xC8")
        + id3Frame(3, "PRIV", "\x42secret", 0x40) + picture(3, "front") + picture(4, "back");
    const FilePath path = folder.write("a.mp3", id3Tag(3, text("TCON", "Old") + others + QByteArray(99, 0)) + audio);
    EXPECT_EQ(edit(path, {.genre = "New"}), id3Tag(3, others + id3Frame(3, "TCON", '\1' + utf16("New"))) + audio);
}

TEST_F(ID3, NewArtworkReplacesOnlyTheFrontCoverAndANewCommentSparesAProgramsData) {
    const QByteArray kept = text("COMM", bytes("enggapless\0 0 840")) + picture(4, "back");
    const FilePath path =
        folder.write("a.mp3", id3Tag(3, picture(3, "old") + kept + text("COMM", bytes("eng\0Old"))) + audio);
    writeMetadata({.comment = "New", .artworkData = "new"}, path);
    const QByteArray comment = id3Frame(3, "COMM", "\1eng" + utf16("") + bytes("\0\0") + utf16("New"));
    EXPECT_EQ(readFile(path), id3Tag(3, kept + comment + picture(3, "new")) + audio);
}

TEST_F(ID3, Version4FramesAreRewrittenToFitVersion3) {
    const QByteArray image(300, '\xFF');
    const QByteArray chapter = bytes("c1\0") + QByteArray(16, 1);
    const QByteArray end = bytes("\0\0");
    const QByteArray old = id3Frame(4, "TPE1", bytes("\3Ann\0Bob"))
        + id3Frame(4, "APIC", bytes("\3image/png\0\3ş\0") + image)
        + id3Frame(4, "CHAP", chapter + id3Frame(4, "TIT2", "\3ş"));
    const QByteArray fitted = id3Frame(3, "TPE1", '\1' + utf16("Ann") + end + utf16("Bob"))
        + id3Frame(3, "APIC", bytes("\1image/png\0\3") + utf16("ş") + end + image)
        + id3Frame(3, "CHAP", chapter + id3Frame(3, "TIT2", '\1' + utf16("ş")));
    const QByteArray tag = id3Tag(4, old, 0x10);
    const QByteArray footer = "3DI" + tag.sliced(3, 7);

    EXPECT_EQ(edit(folder.write("a.mp3", tag + footer + audio), {}), id3Tag(3, fitted) + audio);
    EXPECT_EQ(edit(folder.write("no footer after all.mp3", tag + audio), {}), id3Tag(3, fitted) + audio);
}

TEST_F(ID3, ATagThatCannotBeCarriedOverIsLeftAlone) {
    const QByteArray title = text("TIT2", "A");
    for (const QByteArray& tag :
        {id3Tag(2, title), bytes("ID3\3\0\0") + synchsafe32(1 << 27) + title, id3Tag(3, title + title.chopped(1)),
            id3Tag(3, title + '\0' + title), id3Tag(3, title + QByteArray(20, '\xFF'))})
        EXPECT_EQ(refusal(folder.write("a.mp3", tag + audio)), AudioTagError::Kind::fileWriteFailed)
            << tag.toHex().data();
}

} // namespace
} // namespace ravo
