/*
 * Makes test media with ffmpeg, writes tags through mutagen or byte by byte, and reads tags back
 * with mutagen, ffprobe and id3v2 as lists of strings that a test can compare. The byte builders
 * nest: bigEndian32() and synchsafe32() give the lengths, id3Frame() puts one before a payload,
 * and id3Tag() wraps the joined frames, as flacBlock() wraps a Vorbis comment or picture body. A
 * file has to be encoded before it can be tagged or read.
 */
#include "support/tags/TaggedFiles.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"

#include <QRegularExpression>
#include <QtEndian>

namespace ravo {
namespace {

FilePath encode(const QString& source, const QString& options, const FilePath& path) {
    createDirectories(path.parent());
    // The options stand between the input and the output path, so ffmpeg applies them to the
    // output. They are split at spaces, so no single option can hold one. An existing file is
    // overwritten.
    runTool("ffmpeg",
        QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", source} + options.split(u' ', Qt::SkipEmptyParts)
            + QStringList{path.text()});
    return path;
}

QByteArray littleEndian32(qsizetype value) {
    // Swapping first makes the big-endian writer put the lowest byte in front: 4 becomes
    // 0x04000000, then 04 00 00 00.
    return bigEndian32(qbswap(quint32(value)));
}

} // namespace

void runMutagen(const QString& script, const QStringList& arguments) {
    runTool("python3", QStringList{"-c", "import sys\nfrom mutagen import id3\n" + script} + arguments);
}

QStringList mutagenFrames(const FilePath& path) {
    const QByteArray output = runTool("python3",
        {"-c",
            "import re, sys\nfrom mutagen.id3 import ID3\nfor frame in ID3(sys.argv[1], load_v1=False).values():\n"
            "    print(re.sub(r'encoding=<[^>]*>, ', '', repr(frame)))",
            path.text()});
    QStringList frames = splitLines(QString::fromUtf8(output));
    frames.removeAll(QString());
    frames.sort();
    return frames;
}

QStringList ffprobeTags(const FilePath& path) {
    const QByteArray output = runTool(
        "ffprobe", {"-v", "error", "-show_entries", "format_tags", "-of", "default=noprint_wrappers=1", path.text()});
    QStringList tags = splitLines(QString::fromUtf8(output)).replaceInStrings(QRegularExpression("^TAG:"), "");
    tags.removeAll(QString());
    tags.sort();
    return tags;
}

QStringList id3v2Listing(const FilePath& path) {
    static const QRegularExpression frameLine("^[A-Z0-9]{3,4} \\(");
    // It ends a popularimeter without a line feed.
    static const QRegularExpression glued("(rating=[0-9]+)(?=[A-Z0-9]{3,4} \\()");
    // "rating=200TIT2 (" is broken after 200. The lookahead leaves the identifier out of the
    // match, so it starts the new line, where the filter finds it.
    const QString listing = QString::fromUtf8(runTool("id3v2", {"-l", path.text()})).replace(glued, "\\1\n");
    return splitLines(listing).filter(frameLine);
}

// The file must have an ID3 tag already, as mutagen's ID3() raises an error where there is none.
void addVersion4Tags(const FilePath& path, const FilePath& frontCover, const FilePath& backCover) {
    runMutagen(R"(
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
)",
        {path.text(), frontCover.text(), backCover.text()});
}

QStringList asVersion3Keeps(QStringList mutagenFrames) {
    const std::pair<QString, QString> changes[] = {
        {"text=['Ann', 'Bob']", "text=['Ann/Bob']"},
        {"text=['calm', 'warm']", "text=['calm/warm']"},
        {"text=['2021-03-04 10:20']", "text=['2021-03-04 10:20:00']"},
        {"text=['1999-05']", "text=['1999']"},
        {"['mix', 'Max']]", "['mix', 'Max'], ['piano', 'Pía']]"},
    };
    for (const auto& [before, after] : changes)
        mutagenFrames.replaceInStrings(before, after);
    // The replacement for 'mix' has put the pianist among the involved people, so the musicians'
    // own frame goes.
    mutagenFrames.removeIf([](const QString& frame) { return frame.startsWith("TMCL"); });
    return mutagenFrames;
}

QByteArray version2Tag(const QByteArray& cover) {
    // Some literals are split after an escape that would otherwise swallow the next character:
    // "\01987" would start with the octal escape \01, and "\xFEA" would be one hexadecimal number.
    const std::pair<const char*, QByteArray> frames[] = {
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

FilePath encodeTone(const FilePath& path, const QString& options) {
    return encode("sine=duration=2,aformat=channel_layouts=stereo", options, path);
}

FilePath encodePicture(const FilePath& path, int width, int height) {
    // The colour source has no end, so ffmpeg must be told to stop after one frame.
    return encode(formatText("color=red:size={}x{}", width, height), "-frames:v 1", path);
}

QByteArray bigEndian32(quint32 value) {
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
}

QByteArray synchsafe32(quint32 value) {
    QByteArray result;
    // Seven bits go into each byte, which keeps its top bit clear: 300 is 2 * 128 + 44 and gives
    // 00 00 02 2C. Values must stay below 2^28.
    for (const int shift : {21, 14, 7, 0})
        result += char(value >> shift & 0x7F);
    return result;
}

QByteArray id3Frame(int version, const char* id, const QByteArray& payload, char flags) {
    if (version == 2)
        return id + bigEndian32(payload.size()).sliced(1) + payload;
    // A payload of 200 bytes has the size 00 00 01 48 in version 4 and 00 00 00 C8 in version 3.
    return id + (version == 4 ? synchsafe32 : bigEndian32)(payload.size()) + '\0' + flags + payload;
}

QByteArray id3Tag(int version, const QByteArray& body, char flags) {
    return QByteArray("ID3") + char(version) + '\0' + flags + synchsafe32(body.size()) + body;
}

QByteArray flacBlock(int type, const QByteArray& body, bool isLast) {
    return char(type | (isLast ? 0x80 : 0)) + bigEndian32(body.size()).sliced(1) + body;
}

QByteArray vorbisCommentBody(const QByteArrayList& comments, const QByteArray& vendor) {
    // These lengths are little-endian, unlike the other numbers in a FLAC file.
    QByteArray body = littleEndian32(vendor.size()) + vendor + littleEndian32(comments.size());
    for (const QByteArray& comment : comments)
        body += littleEndian32(comment.size()) + comment;
    return body;
}

QByteArray flacPictureBody(int type, const QByteArray& mimeType, const QByteArray& image) {
    // The 20 zero bytes are five numbers: the length of an empty description, the width, the
    // height, the colour depth and the palette size.
    return bigEndian32(type) + bigEndian32(mimeType.size()) + mimeType + QByteArray(20, 0) + bigEndian32(image.size())
        + image;
}

} // namespace ravo
