#include "RavoMusicCore/Tags/TagFixture.h"

#include <QRegularExpression>

namespace ravo {
namespace {

using namespace testing;
using OtherTaggers = TagFixture;

/// What a tagger that writes ID3v2.4 adds to what ffmpeg wrote: several artists, a full date, an original date,
/// involved people and musicians, sort orders, a list in a user text, pictures with described types, lyrics.
const QString version4Tagging = R"(
tag = id3.ID3(sys.argv[1])
tag.add(id3.TPE1(encoding=3, text=["Ann", "Bob"]))
tag.add(id3.TDRC(encoding=3, text=["2021-03-04T10:20"]))
tag.add(id3.TDOR(encoding=3, text=["1999-05"]))
tag.add(id3.TIPL(encoding=3, people=[["producer", "Pat"], ["mix", "Max"]]))
tag.add(id3.TMCL(encoding=3, people=[["piano", "Pía"]]))
for sort in (id3.TSOP, id3.TSOA, id3.TSOT, id3.TSO2):
    tag.add(sort(encoding=3, text=["Sorted"]))
tag.add(id3.TXXX(encoding=3, desc="Mood", text=["calm", "warm"]))
tag.add(id3.USLT(encoding=3, lang="tur", desc="", text="Şarkı sözü"))
tag.add(id3.APIC(encoding=3, mime="image/png", type=3, desc="Ön", data=open(sys.argv[2], "rb").read()))
tag.add(id3.APIC(encoding=0, mime="image/jpeg", type=4, desc="back", data=open(sys.argv[3], "rb").read()))
tag.add(id3.POPM(email="a@b", rating=200, count=3))
tag.save(v2_version=4)
)";

FilePath version4File(const TemporaryFolder& folder) {
    const FilePath path = encodeTone(folder / "a.mp3",
        "-metadata title=Şarkı -metadata album=Blue -metadata genre=Old -metadata track=5/12 -metadata comment=Note");
    runMutagen(version4Tagging,
        {path.text(), encodePicture(folder / "front.png").text(), encodePicture(folder / "back.jpg").text()});
    return path;
}

TEST_F(OtherTaggers, AVersion4TagReadsAsBeforeInEveryReaderOnceItIsVersion3) {
    const FilePath path = version4File(folder);
    const AudioTagMetadata tags = readMetadata(path);
    ASSERT_THAT(id3v2Listing(path), IsEmpty());
    QStringList expected = mutagenFrames(path);
    ASSERT_THAT(expected, Contains("TIPL(people=[['producer', 'Pat'], ['mix', 'Max']])"));

    edit(path, {.genre = "New"});

    // What ID3v2.3 cannot hold: a list of values in one frame, seconds, the month of the original date, and
    // musicians apart from the other people.
    const std::pair<QString, QString> changes[] = {
        {"text=['Old']", "text=['New']"},
        {"text=['Ann', 'Bob']", "text=['Ann/Bob']"},
        {"text=['calm', 'warm']", "text=['calm/warm']"},
        {"text=['2021-03-04 10:20']", "text=['2021-03-04 10:20:00']"},
        {"text=['1999-05']", "text=['1999']"},
        {"['mix', 'Max']]", "['mix', 'Max'], ['piano', 'Pía']]"},
    };
    for (const auto& [before, after] : changes)
        expected.replaceInStrings(before, after);
    expected.removeIf([](const QString& frame) { return frame.startsWith("TMCL"); });
    EXPECT_EQ(mutagenFrames(path), expected);

    const QStringList listing = id3v2Listing(path);
    EXPECT_THAT(listing,
        IsSupersetOf(QStringList{"TIT2 (Title/songname/content description): Şarkı",
            "TPE1 (Lead performer(s)/Soloist(s)): Ann/Bob", "TYER (Year): 2021", "TDAT (Date): 0403",
            "TIME (Time): 1020", "TORY (Original release year): 1999", "TCON (Content type): New (255)",
            "TRCK (Track number/Position in set): 5/12", "TXXX (User defined text information): (Mood): calm/warm"}));
    const QStringList identifiers = QStringList(listing).replaceInStrings(QRegularExpression(" .*"), "");
    EXPECT_THAT(identifiers, IsSupersetOf({"IPLS", "TSOP", "TSOA", "TSOT", "TSO2", "USLT", "POPM", "APIC"}));
    EXPECT_THAT(identifiers, Each(Not(AnyOf("TDRC", "TDOR", "TIPL", "TMCL")))) << listing.join('\n').toStdString();
    EXPECT_EQ(readMetadata(path), applying({.genre = "New"}, tags, 0));
}

/// An ID3v2.2 tag as an old music store wrote it, over audio that ffmpeg encoded without a tag.
QByteArray version2Tag(const QByteArray& cover) {
    const QList<std::pair<const char*, QByteArray>> frames = {
        {"TT2", bytes("\0Old Song")},
        {"TP1",
            bytes("\1\xFF\xFE"
                  "A\0n\0n\0")},
        {"TAL", bytes("\0Blue")},
        {"TCO", bytes("\0(13)")},
        {"TYE",
            bytes("\0"
                  "1987")},
        {"TRK",
            bytes("\0"
                  "3/10")},
        {"TPA",
            bytes("\0"
                  "1/2")},
        {"COM", bytes("\0engiTunNORM\0 000003E8")},
        {"COM", bytes("\0eng\0Hello")},
        {"ULT", bytes("\0eng\0La la")},
        {"TSP", bytes("\0Ann, The")},
        {"TCP",
            bytes("\0"
                  "1")},
        {"PIC", bytes("\0PNG\3\0") + cover},
    };
    QByteArray body;
    for (const auto& [id, payload] : frames)
        body += id3Frame(2, id, payload);
    return id3Tag(2, body + QByteArray(64, 0));
}

TEST_F(OtherTaggers, AVersion2TagIsCarriedOverWhole) {
    const QByteArray cover = readFile(encodePicture(folder / "cover.png"));
    const QByteArray audio = readFile(encodeTone(folder / "bare.mp3", "-id3v2_version 0"));
    const FilePath path = folder.write("a.mp3", version2Tag(cover) + audio);
    QStringList listed = id3v2Listing(path);
    QStringList expected = mutagenFrames(path);
    ASSERT_THAT(expected, Contains("TSOP(text=['Ann, The'])"));
    ASSERT_EQ(readMetadata(path),
        (AudioTagMetadata{"Old Song", "Ann", "Blue", {}, "(13)", 1987, 3, 1, "Hello", cover, "image/png"}));

    EXPECT_TRUE(edit(path, {.title = "New Song"}).endsWith(audio));

    expected.replaceInStrings("Old Song", "New Song").replaceInStrings("mime='PNG'", "mime='image/png'");
    EXPECT_EQ(mutagenFrames(path), expected);
    // The same frames, under their new identifiers.
    const auto withoutIdentifiers = [](QStringList frames) {
        frames.replaceInStrings(QRegularExpression("^[A-Z0-9]+ "), "").sort();
        return frames;
    };
    listed.replaceInStrings("Old Song", "New Song").replaceInStrings("[PNG, 3]: ", "[, 3]: image/png");
    EXPECT_EQ(withoutIdentifiers(id3v2Listing(path)), withoutIdentifiers(listed));
    EXPECT_EQ(readMetadata(path).title, "New Song");
}

} // namespace
} // namespace ravo
