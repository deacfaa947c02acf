#include "support/tags/TaggedFiles.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"

#include <QRegularExpression>
#include <QtEndian>

namespace ravo {
namespace {

FilePath encode(const QString& source, const QString& options, const FilePath& path) {
    createDirectories(path.parent());
    runTool("ffmpeg",
        QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", source} + options.split(u' ', Qt::SkipEmptyParts)
            + QStringList{path.text()});
    return path;
}

QByteArray littleEndian32(qsizetype value) {
    return bigEndian32(qbswap(quint32(value)));
}

} // namespace

void runMutagen(const QString& script, const QStringList& arguments) {
    runTool("python3", QStringList{"-c", "import sys\nfrom mutagen import id3\n" + script} + arguments);
}

QStringList mutagenFrames(const FilePath& path) {
    const QByteArray output = runTool("python3",
        {"-c",
            "import re, sys\nfrom mutagen.id3 import ID3\nfor frame in ID3(sys.argv[1]).values():\n"
            "    print(re.sub(r'encoding=<[^>]*>, ', '', repr(frame)))",
            path.text()});
    QStringList frames = splitLines(QString::fromUtf8(output));
    frames.removeAll(QString());
    frames.sort();
    return frames;
}

QStringList id3v2Listing(const FilePath& path) {
    static const QRegularExpression frameLine("^[A-Z0-9]{3,4} \\(");
    // It ends a popularimeter without a line feed.
    static const QRegularExpression glued("(rating=[0-9]+)(?=[A-Z0-9]{3,4} \\()");
    const QString listing = QString::fromUtf8(runTool("id3v2", {"-l", path.text()})).replace(glued, "\\1\n");
    return splitLines(listing).filter(frameLine);
}

FilePath encodeTone(const FilePath& path, const QString& options) {
    return encode("sine=duration=2,aformat=channel_layouts=stereo", options, path);
}

FilePath encodePicture(const FilePath& path, int width, int height) {
    return encode(formatText("color=red:size={}x{}", width, height), "-frames:v 1", path);
}

QByteArray bigEndian32(quint32 value) {
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
}

QByteArray synchsafe32(quint32 value) {
    QByteArray result;
    for (const int shift : {21, 14, 7, 0})
        result += char(value >> shift & 0x7F);
    return result;
}

QByteArray id3Frame(int version, const char* id, const QByteArray& payload, char flags) {
    if (version == 2)
        return id + bigEndian32(payload.size()).sliced(1) + payload;
    return id + (version == 4 ? synchsafe32 : bigEndian32)(payload.size()) + '\0' + flags + payload;
}

QByteArray id3Tag(int version, const QByteArray& body, char flags) {
    return QByteArray("ID3") + char(version) + '\0' + flags + synchsafe32(body.size()) + body;
}

QByteArray flacBlock(int type, const QByteArray& body, bool isLast) {
    return char(type | (isLast ? 0x80 : 0)) + bigEndian32(body.size()).sliced(1) + body;
}

QByteArray vorbisCommentBody(const QByteArrayList& comments, const QByteArray& vendor) {
    QByteArray body = littleEndian32(vendor.size()) + vendor + littleEndian32(comments.size());
    for (const QByteArray& comment : comments)
        body += littleEndian32(comment.size()) + comment;
    return body;
}

QByteArray flacPictureBody(int type, const QByteArray& mimeType, const QByteArray& image) {
    return bigEndian32(type) + bigEndian32(mimeType.size()) + mimeType + QByteArray(20, 0) + bigEndian32(image.size())
        + image;
}

} // namespace ravo
