/*
 * Builds ID3 tags of versions 1 to 2.4 from raw frames and checks how they are read and what a
 * write makes of them. Tags are written as version 2.3, so older and newer frames have to be
 * converted, and the expected files are put together with the same helpers and compared byte for
 * byte. Reading takes what it can from a damaged tag. Writing refuses a tag it cannot carry over
 * whole, because frames it does not understand would be lost.
 */
#include "RavoMusicCore/Tags/TagFixture.h"

namespace ravo {
namespace {

using ID3 = TagFixture;

// The leading zero byte says Latin-1. Bodies of other frames are built with it too. Below 128
// bytes a frame size is written alike in versions 2.3 and 2.4, so short ones also fit into a
// version 2.4 tag.
QByteArray text(const char* id, const QByteArray& latin1) {
    return id3Frame(3, id, '\0' + latin1);
}

// After the Latin-1 mark come the MIME type, the picture type and an empty description, which is
// just its closing zero.
QByteArray picture(char type, const QByteArray& image) {
    return id3Frame(3, "APIC", bytes("\0image/jpeg\0") + type + '\0' + image);
}

// Puts the little-endian byte order mark first and copies the string's memory as it is, which fits
// the mark only on a little-endian machine. An empty value still gives the two mark bytes.
QByteArray utf16(const QString& value) {
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
}

QByteArray v4(const char* id, const QByteArray& payload) {
    return id3Frame(4, id, payload);
}

QByteArray v2(const char* id, const QByteArray& payload) {
    return id3Frame(2, id, payload);
}

/// A frame as the writer makes it.
QByteArray written(const char* id, const QString& value) {
    // The view compares the characters of the id, not the pointers. A comment needs a language and
    // an empty description, closed by two zero bytes in UTF-16, before its text.
    return id3Frame(
        3, id, id == QByteArrayView("COMM") ? "\1eng" + utf16("") + bytes("\0\0") + utf16(value) : '\1' + utf16(value));
}

/// An ID3v1 block; with a track number, of ID3v1.1.
struct Version1 {
    // Adds up to 128 bytes: 3 + 30 + 30 + 30 + 4 + 30 + 1.
    QByteArray block() const {
        const auto field = [](const QByteArray& value, qsizetype size) {
            // Pads a short value with zeros and cuts a long one, so the fields behind it keep
            // their offsets.
            return value.leftJustified(size, '\0', true);
        };
        // A track number takes the last two of the 30 comment bytes: a zero, then the number.
        const QByteArray end = track ? field(comment, 28) + '\0' + char(*track) : field(comment, 30);
        return "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) + end + char(genre);
    }

    QByteArray title, artist, album, year, comment;
    std::optional<quint8> track;
    // Lies beyond the known genres, so a block that sets none reads as having none.
    quint8 genre = 255;
};

// Values are trimmed here, and the first byte picks the encoding: 1 goes by its byte order mark, 2
// is big-endian without one, 3 is UTF-8, and the unknown 7 is read as Latin-1. A later empty genre
// clears the earlier one, but a later number or picture that is no use leaves the earlier one
// standing. A single zero byte between frames starts the padding, so the album behind it is not
// read. A compressed frame is skipped.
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

// An extended header's size leaves out its own four bytes in version 2.3 and counts them in 2.4,
// so 6 means 10 bytes in the first case and 6 in the second. The 201-byte frame needs sizes with 7
// bits to a byte: 01 49 is 128 + 73, where a plain reading would give 329. With the 0x80 flag,
// zeros are put in after FF bytes and frame sizes do not count them. An oversized extended header
// must not run past the tag.
TEST_F(ID3, ReadsEachFramingOfATag) {
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {id3Tag(3, bigEndian32(6) + QByteArray(6, 1) + text("TPE1", "A"), 0x40), "A"},
        {id3Tag(4, synchsafe32(6) + QByteArray(2, 1) + text("TPE1", "A"), 0x40), "A"},
        {id3Tag(4, id3Frame(4, "TPE1", '\3' + QByteArray(200, 'a'))), QString(200, u'a')},
        {id3Tag(4, id3Frame(4, "TPE1", bytes("\3Ann\0Bob\0"))), "Ann/Bob"},
        {id3Tag(3, id3Frame(3, "TPE1", '\1' + utf16("Ann")).replace("\xFF", bytes("\xFF\0")), '\x80'), "Ann"},
        {id3Tag(4, id3Frame(4, "TPE1", synchsafe32(5) + bytes("\1\xFF\0\xFEZ\0"), 0x03)), "Z"},
        {id3Tag(3, bigEndian32(0xFFFF'FFFF) + text("TPE1", "A"), 0x40), std::nullopt},
        {id3Tag(2, v2("TP1", bytes("\0A"))), "A"},
        {id3Tag(2, v2("TP1", '\1' + utf16("Ann")).replace("\xFF", bytes("\xFF\0")), '\x80'), "Ann"},
        {id3Tag(2, v2("TP1", bytes("\0A")), 0x40), std::nullopt},
        {id3Tag(5, text("TPE1", "A")), std::nullopt},
        {"ID3", std::nullopt},
    };
    for (const auto& [tag, artist] : cases)
        EXPECT_EQ(readMetadata(folder.write("a.mp3", tag)).artist, artist) << tag.toHex().data();
}

// A field ends at its first zero or after all its bytes, and only plain spaces are trimmed, so
// 0x85 and 0xA0 stay. Genre 191 is the last with a name; 192 gives none. The 28-character comment
// leaves two zeros behind it, which must not read as track 0. Version 2 wins field by field, and
// the block just fills the gaps. It counts only outside the version 2 tag, and 127 bytes are too
// few.
TEST_F(ID3, ReadsAVersion1BlockWhereTheVersion2TagHasNothing) {
    const QByteArray full(30, 'x');
    const std::pair<QByteArray, AudioTagMetadata> cases[] = {
        {audio + Version1{full, "Caf\xE9  ", bytes("Blue\0old value"), "1987", full, {}, 0}.block(),
            {.title = full, .artist = "Café", .album = "Blue", .genre = "Blues", .year = 1987, .comment = full}},
        {audio + Version1{.year = "99 ", .comment = "Note", .track = 7, .genre = 191}.block(),
            {.genre = "Psybient", .year = 99, .trackNumber = 7, .comment = "Note"}},
        {audio + Version1{.title = "  ", .year = "then", .comment = full.first(28), .genre = 80}.block(),
            {.genre = "Folk", .comment = full.first(28)}},
        {audio + Version1{.title = "Wait\x85 ", .artist = "\xA0\xFF\xA0", .genre = 192}.block(),
            {.title = "Wait\u0085", .artist = "\u00A0\u00FF\u00A0"}},
        {id3Tag(3, text("TIT2", "Mine") + text("TCON", "Jazz")) + audio
                + Version1{.title = "Old", .album = "Blue", .genre = 17}.block(),
            {.title = "Mine", .album = "Blue", .genre = "Jazz"}},
        // The last bytes of an ID3v2 tag, and too few bytes for a block.
        {id3Tag(3, text("TIT2", "Mine") + text("PRIV", Version1{.album = "Blue"}.block())), {.title = "Mine"}},
        {Version1{.album = "Blue"}.block().chopped(1), {}},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(readMetadata(folder.write("a.mp3", content)), expected) << content.toHex().data();
}

TEST_F(ID3, AWriteCarriesWhatOnlyTheVersion1BlockHoldsIntoTheNewTagAndKeepsTheBlock) {
    // Genre 17 is replaced by the edit and never reaches the new tag. The block keeps it, which
    // does no harm as the version 2 value is preferred on reading.
    const QByteArray block = Version1{"Title", "Ann", "Blue", "1987", "Note", 3, 17}.block();
    EXPECT_EQ(edit(folder.write("a.mp3", audio + block), {.genre = "New"}),
        id3Tag(3,
            written("TIT2", "Title") + written("TPE1", "Ann") + written("TALB", "Blue") + written("TCON", "New")
                + written("TYER", "1987") + written("TRCK", "3") + written("COMM", "Note"))
            + audio + block);

    const QByteArray older = Version1{.title = "Old", .album = "Blue"}.block();
    const FilePath both = folder.write("b.mp3", id3Tag(3, text("TIT2", "Mine")) + audio + older);
    // The title is unchanged and keeps its Latin-1 frame, while the album from the block and the
    // new year are written as UTF-16.
    EXPECT_EQ(edit(both, {.year = 2000}),
        id3Tag(3, text("TIT2", "Mine") + written("TALB", "Blue") + written("TYER", "2000")) + audio + older);

    // The block would give it back.
    const QByteArray before = readFile(both);
    EXPECT_THAT([&] { editMetadata(both, [](AudioTagMetadata& tags) { tags.album.reset(); }); },
        testing::ThrowsMessage<AudioTagError>(testing::HasSubstr("ID3v1")));
    EXPECT_EQ(readFile(both), before);
}

TEST_F(ID3, WritesANewTagInFrontOfUntaggedAudio) {
    const FilePath path = folder.write("a.mp3", audio);
    // Written out by hand, so that a mistake in the helpers cannot hide one in the writer. The
    // size 0x11 is 17: a 10-byte frame header and 7 bytes of text with its encoding and byte order
    // mark.
    EXPECT_EQ(edit(path, {.title = "Hi"}),
        QByteArray::fromHex("49443303000000000011 54495432 00000007 0000 01FFFE48006900") + audio);

    // The title has a character that takes two UTF-16 units, and the picture has FF 00, which must
    // not be changed as if a zero had been put in.
    const AudioTagMetadata all{"Şarkı 🎵", "b", "c", "d", "e", 1999, 7, 2, "f", bytes("\xFF\0\xFF"), "image/png"};
    writeMetadata(all, path);
    EXPECT_EQ(readMetadata(path), all);

    // Text fields that are empty or not given are removed, but artwork that is not given stays.
    writeMetadata({.title = ""}, path);
    EXPECT_EQ(readMetadata(path), (AudioTagMetadata{.artworkData = all.artworkData, .artworkMimeType = "image/png"}));
}

// The track total, the flags of the private frame and both pictures have no place in the metadata,
// so they survive only if frames are copied unread. Padding is dropped and the changed frame goes
// to the end.
TEST_F(ID3, AnEditLeavesEveryOtherFrameAsItWas) {
    const QByteArray others = text("TRCK", "3/12") + text("USLT", bytes("eng\0La la")) + text("POPM", "\xC8")
        + id3Frame(3, "PRIV", "\x42secret", 0x40) + picture(3, "front") + picture(4, "back");
    const FilePath path = folder.write("a.mp3", id3Tag(3, text("TCON", "Old") + others + QByteArray(99, 0)) + audio);
    EXPECT_EQ(edit(path, {.genre = "New"}), id3Tag(3, others + id3Frame(3, "TCON", '\1' + utf16("New"))) + audio);
}

TEST_F(ID3, NewArtworkReplacesOnlyTheFrontCoverAndANewCommentSparesAProgramsData) {
    // This comment has a description, which marks it as some program's data. The one with an empty
    // description is replaced.
    const QByteArray kept = text("COMM", bytes("enggapless\0 0 840")) + picture(4, "back");
    const FilePath path =
        folder.write("a.mp3", id3Tag(3, picture(3, "old") + kept + text("COMM", bytes("eng\0Old"))) + audio);
    writeMetadata({.comment = "New", .artworkData = "new"}, path);
    const QByteArray comment = id3Frame(3, "COMM", "\1eng" + utf16("") + bytes("\0\0") + utf16("New"));
    EXPECT_EQ(readFile(path), id3Tag(3, kept + comment + picture(3, "new")) + audio);
}

// Several values are joined with a slash, because version 2.3 has no list of values. A date is
// split into year, day with month, and time: 2021-03-04T10:20:30 becomes 2021, 0403 and 1020, and
// parts that are incomplete are left out. If the tag has a TYER already, the TDRC stays whole and
// no second year appears.
TEST_F(ID3, Version4FramesAreRewrittenToFitVersion3) {
    // Bytes of FF would show at once if the picture data were treated as text or had zeros put in.
    const QByteArray image(300, '\xFF');
    // A chapter's own id and 16 fixed bytes come before its nested frames, which have to be
    // converted as well.
    const QByteArray chapter = bytes("c1\0") + QByteArray(16, 1);
    const QByteArray end = bytes("\0\0");
    // Both lists of people become one IPLS at the place of the first. The lone "mix" gets an empty
    // partner, or the pairs behind it would shift by one. It stays Latin-1 if all names fit, and
    // otherwise each entry closes with two zero bytes. A picture's description changes encoding,
    // but its image must not.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {v4("TPE1", bytes("\3Ann\0Bob\0")), id3Frame(3, "TPE1", '\1' + utf16("Ann/Bob"))},
        {v4("TCON", bytes("\0Rock\0\0Pop")) + v4("TIT2", bytes("\0A\0")),
            text("TCON", "Rock/Pop") + text("TIT2", bytes("A\0"))},
        {v4("TXXX", bytes("\0who\0Ann\0Bob")), text("TXXX", bytes("who\0Ann/Bob"))},
        {v4("TSOP", "\3Ann, The"), id3Frame(3, "TSOP", '\1' + utf16("Ann, The"))},
        {v4("TDRC",
             "\3"
             "2021-03-04T10:20:30"),
            text("TYER", "2021") + text("TDAT", "0403") + text("TIME", "1020")},
        {v4("TDRC",
             bytes("\0"
                   "2021-03-04 10\0")),
            text("TYER", "2021") + text("TDAT", "0403")},
        {v4("TDRC",
             bytes("\0"
                   "2021-03")),
            text("TYER", "2021")},
        {v4("TDRC", bytes("\0May 2019")), text("TDRC", "May 2019")},
        {v4("TDRC",
             bytes("\0"
                   "2021"))
                + text("TYER", "1999"),
            text("TDRC", "2021") + text("TYER", "1999")},
        {v4("TDOR",
             bytes("\0"
                   "1999-05")),
            text("TORY", "1999")},
        {v4("TIPL", bytes("\3producer\0Pat\0mix")) + text("TALB", "B")
                + v4("TMCL",
                    bytes("\0piano\0P\xED"
                          "a")),
            text("IPLS",
                bytes("producer\0Pat\0mix\0\0piano\0P\xED"
                      "a\0"))
                + text("TALB", "B")},
        {v4("TMCL", bytes("\3piano\0Şebnem")),
            id3Frame(3, "IPLS", '\1' + utf16("piano") + end + utf16("Şebnem") + end)},
        {v4("APIC", bytes("\3image/png\0\3ş\0") + image),
            id3Frame(3, "APIC", bytes("\1image/png\0\3") + utf16("ş") + end + image)},
        {v4("CHAP", chapter + v4("TIT2", bytes("\3ş\0b"))),
            id3Frame(3, "CHAP", chapter + id3Frame(3, "TIT2", '\1' + utf16("ş/b")))},
    };
    // The edit changes no field, so each difference comes from the conversion alone.
    for (const auto& [old, fitted] : cases)
        EXPECT_EQ(edit(folder.write("a.mp3", id3Tag(4, old) + audio), {}), id3Tag(3, fitted) + audio) << old.data();

    const QByteArray tag = id3Tag(4, v4("TIT2", bytes("\0A")), 0x10);
    // A footer repeats the header's version, flags and size behind its own marker, 10 bytes in
    // all.
    const QByteArray footer = "3DI" + tag.sliced(3, 7);
    EXPECT_EQ(edit(folder.write("a.mp3", tag + footer + audio), {}), id3Tag(3, text("TIT2", "A")) + audio);
    // The flag promises a footer that is not there. Skipping 10 bytes on its word would cut into
    // the audio.
    EXPECT_EQ(edit(folder.write("no footer after all.mp3", tag + audio), {}), id3Tag(3, text("TIT2", "A")) + audio);
}

TEST_F(ID3, ANewYearReplacesTheWholeDate) {
    // The old date would otherwise turn into TYER, TDAT and TIME, and its day and time would stay
    // beside the new year.
    const FilePath path = folder.write("a.mp3",
        id3Tag(4,
            v4("TDRC",
                bytes("\0"
                      "2021-03-04T10:20"))
                + text("TRCK", "3"))
            + audio);
    EXPECT_EQ(
        edit(path, {.year = 1999}), id3Tag(3, text("TRCK", "3") + id3Frame(3, "TYER", '\1' + utf16("1999"))) + audio);
}

// Ids grow from three letters to four, also the id inside a link frame. A picture's three-letter
// format becomes a MIME type, so JPG turns into image/jpeg; the arrow that marks a link stays as
// it is, and a format of zeros gives an empty type.
TEST_F(ID3, Version2FramesAreCarriedOverFrameByFrame) {
    const std::pair<QByteArray, QByteArray> frames[] = {
        {v2("TT2", bytes("\0Title")), text("TIT2", "Title")},
        {v2("TP1", '\1' + utf16("Şebnem")), id3Frame(3, "TPE1", '\1' + utf16("Şebnem"))},
        {v2("TYE",
             bytes("\0"
                   "1987")),
            text("TYER", "1987")},
        {v2("TCP",
             bytes("\0"
                   "1")),
            text("TCMP", "1")},
        {v2("COM", bytes("\0engiTunNORM\0 0000")), text("COMM", bytes("engiTunNORM\0 0000"))},
        {v2("POP", bytes("a@b\0\xC8")), id3Frame(3, "POPM", bytes("a@b\0\xC8"))},
        {v2("LNK", bytes("TT2http://x\0id")), id3Frame(3, "LINK", bytes("TIT2http://x\0id"))},
        {v2("PIC", bytes("\0-->\0\0http://x")), id3Frame(3, "APIC", bytes("\0-->\0\0\0http://x"))},
        {v2("PIC", bytes("\0gif\4d\0back")), id3Frame(3, "APIC", bytes("\0image/gif\0\4d\0back"))},
        {v2("PIC", bytes("\0\0\0\0\5\0") + "band"), id3Frame(3, "APIC", bytes("\0\0\5\0") + "band")},
        {v2("PIC", bytes("\0JPG\3\0front")), picture(3, "front")},
    };
    // All frames share one tag, so a wrong length in one would spoil those after it, and their
    // order is checked too.
    QByteArray old;
    QByteArray carried;
    for (const auto& [each, counterpart] : frames) {
        old += each;
        carried += counterpart;
    }
    const FilePath path =
        folder.write("a.mp3", id3Tag(2, old + v2("TCO", bytes("\0(8)Jazz")) + QByteArray(40, 0)) + audio);

    // The only comment is one with a description, and its trimmed text is read for want of
    // another. The front picture comes last and wins.
    EXPECT_EQ(readMetadata(path),
        (AudioTagMetadata{.title = "Title",
            .artist = "Şebnem",
            .genre = "Jazz",
            .year = 1987,
            .comment = "0000",
            .artworkData = "front",
            .artworkMimeType = "image/jpeg"}));
    // The new genre stands at the end in place of the old one, and the 40 bytes of padding are
    // gone.
    EXPECT_EQ(edit(path, {.genre = "New"}), id3Tag(3, carried + id3Frame(3, "TCON", '\1' + utf16("New"))) + audio);
}

// Covers an unknown version, a size of 134,217,728 that exceeds the file, a last frame cut short,
// and data behind the padding or where a frame should begin. The version 2.2 cases are a
// compressed tag, an encrypted frame, an unknown id, a picture format with a zero in it and a link
// to an unknown frame, none of which has a counterpart in version 2.3.
TEST_F(ID3, ATagThatCannotBeCarriedOverIsLeftAlone) {
    const QByteArray title = text("TIT2", "A");
    const QByteArray oldTitle = v2("TT2", bytes("\0A"));
    for (const QByteArray& tag :
        {id3Tag(5, title), bytes("ID3\3\0\0") + synchsafe32(1 << 27) + title, id3Tag(3, title + title.chopped(1)),
            id3Tag(3, title + '\0' + title), id3Tag(3, title + QByteArray(20, '\xFF')), id3Tag(2, oldTitle, 0x40),
            id3Tag(2, oldTitle + v2("CRM", bytes("owner\0x"))), id3Tag(2, v2("XYZ", bytes("\0A")) + oldTitle),
            id3Tag(2, v2("PIC", bytes("\0J\0G\3\0x"))), id3Tag(2, v2("LNK", bytes("XYZhttp://x\0")))})
        EXPECT_EQ(refusal(folder.write("a.mp3", tag + audio)), AudioTagError::Kind::fileWriteFailed)
            << tag.toHex().data();
    // Even clearing all fields does not permit dropping a frame, and the message names the one in
    // the way.
    EXPECT_THAT([&] { writeMetadata({}, folder.write("b.mp3", id3Tag(2, v2("CRM", "x")))); },
        testing::ThrowsMessage<AudioTagError>(testing::HasSubstr("frame CRM")));
}

} // namespace
} // namespace ravo
