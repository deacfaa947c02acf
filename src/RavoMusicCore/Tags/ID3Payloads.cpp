/*
 * Translates between ID3 frames and the fields and pictures they carry, in both directions.
 * Reading goes through applyFrame, which turns away unreadable frames, looks the identifier up in
 * a table and decodes the payload as a comment, plain text or a picture. Writing goes through
 * fieldFrame and buildID3v23APICFrame, whose payloads the decoders here can read back. The other
 * public functions classify a frame, so that a caller can tell which ones a change replaces.
 */
#include "RavoMusicCore/Tags/ID3Payloads.h"

#include "RavoMusicCore/Tags/ID3Text.h"

#include <algorithm>
#include <array>

namespace ravo::id3 {

namespace {

struct FieldFrame {
    const char* id;
    TagField field;
};

/// A field is written with the first identifier listed for it.
constexpr std::array fieldFrames = std::to_array<FieldFrame>({
    {"TIT2", TagField::title},
    {"TPE1", TagField::artist},
    {"TALB", TagField::album},
    {"TPE2", TagField::albumArtist},
    {"TCON", TagField::genre},
    {"TYER", TagField::year},
    {"TDRC", TagField::year},
    {"TRCK", TagField::trackNumber},
    {"TPOS", TagField::discNumber},
    {"COMM", TagField::comment},
});

/// Frames that no field is read from, but that belong to one.
constexpr std::array partFrames = std::to_array<FieldFrame>({
    {"TDAT", TagField::year},
    {"TIME", TagField::year},
});

template <std::size_t size>
std::optional<TagField> fieldIn(const std::array<FieldFrame, size>& table, const Frame& frame) {
    const auto row = std::ranges::find_if(table, [&](const FieldFrame& each) { return frame.id == each.id; });
    return row == table.end() ? std::nullopt : std::optional(row->field);
}

struct Comment {
    std::optional<QString> description;
    std::optional<QString> text;
};

// Both views point into the payload of the decoded frame, which must outlive the picture and stay
// unchanged.
struct Picture {
    QByteArrayView mimeType;
    quint8 type = 0;
    QByteArrayView image;
};

// The payload must hold at least one byte. The result may be a value that Encoding does not name;
// decodeCharacters deals with those after its switch.
Encoding encodingOf(const Frame& frame) {
    return static_cast<Encoding>(frame.payload.front());
}

QByteArrayView afterEncoding(const Frame& frame) {
    return QByteArrayView(frame.payload).sliced(1);
}

Comment decodeID3CommentPayload(const Frame& frame) {
    constexpr qsizetype languageSize = 3;
    QByteArrayView rest = afterEncoding(frame);
    rest = rest.sliced(std::min(languageSize, rest.size()));
    // This moves rest past the description, so it has to come before the text is decoded. "eng",
    // NUL, "Nice" gives no description and the text Nice; without the NUL, Nice would be the
    // description and there would be no text.
    const QByteArrayView description = takeTerminated(rest, encodingOf(frame));
    return {decodeID3String(description, encodingOf(frame)), decodeID3String(rest, encodingOf(frame))};
}

std::optional<Picture> decodeID3APICPayload(const Frame& frame) {
    if (frame.id != "APIC" || !frame.isReadable())
        return std::nullopt;
    QByteArrayView rest = afterEncoding(frame);
    Picture picture{.mimeType = takeTerminated(rest, Encoding::latin1)};
    if (rest.isEmpty())
        return std::nullopt;
    picture.type = static_cast<quint8>(rest.front());
    picture.image = rest.sliced(1);
    // Moves the start of the image past the description. Without a terminator the image ends up
    // empty, and applyFrame then skips it.
    takeTerminated(picture.image, encodingOf(frame)); // The description.
    return picture;
}

/// "(17)Rock" is Rock; a bare "(17)" stays as it is.
QString withoutGenreNumber(const QString& text) {
    // Without a number in front, close is -1 and the slice below starts at 0, which keeps the
    // whole text.
    const qsizetype close = text.startsWith(u'(') ? text.indexOf(u')') : -1;
    QString name = text.sliced(close + 1).trimmed();
    if (close >= 0 && name.startsWith(u'/')) // The number was a value of its own.
        name = name.sliced(1).trimmed();
    return name.isEmpty() ? text : name;
}

std::optional<QString> decodeField(const Frame& frame, TagField field) {
    if (field == TagField::comment)
        return decodeID3CommentPayload(frame).text;
    // The slash joins several values, so a genre frame holding (17) and Rock reaches
    // withoutGenreNumber as (17)/Rock.
    std::optional<QString> text = decodeID3String(afterEncoding(frame), encodingOf(frame), u"/");
    return text && field == TagField::genre ? withoutGenreNumber(*text) : text;
}

} // namespace

std::optional<TagField> fieldOf(const Frame& frame) {
    return fieldIn(fieldFrames, frame);
}

std::optional<TagField> fieldCompletedBy(const Frame& frame) {
    return fieldIn(partFrames, frame);
}

void applyFrame(const Frame& frame, AudioTagMetadata& metadata) {
    if (!frame.isReadable())
        return;
    if (const std::optional<TagField> field = fieldOf(frame))
        assignTagField(metadata, *field, decodeField(frame, *field));
    else if (const std::optional<Picture> picture = decodeID3APICPayload(frame); picture && !picture->image.isEmpty())
        assignArtwork(metadata, picture->mimeType, picture->image);
}

bool isFrontCover(const Frame& frame) {
    const std::optional<Picture> picture = decodeID3APICPayload(frame);
    return picture && picture->type == frontCoverPictureType;
}

bool isDescribedComment(const Frame& frame) {
    return frame.id == "COMM" && frame.isReadable() && decodeID3CommentPayload(frame).description;
}

Frame fieldFrame(TagField field, const QString& text) {
    QByteArray payload(1, static_cast<char>(Encoding::utf16));
    // Even an empty description takes a byte-order mark and a two-byte NUL: the comment A becomes
    // 01, eng, FF FE 00 00, FF FE 41 00.
    if (field == TagField::comment)
        payload.append("eng").append(encodeUtf16({})).append(2, '\0');
    // The search result is used unchecked, so the field needs a row in fieldFrames. Year gives
    // TYER, the first of its two rows.
    const char* id = std::ranges::find(fieldFrames, field, &FieldFrame::field)->id;
    return {.id = id, .payload = payload.append(encodeUtf16(text))};
}

Frame buildID3v23APICFrame(const TagChanges::Cover& cover) {
    QByteArray payload(1, static_cast<char>(Encoding::latin1));
    // In Latin-1 the empty description is a single NUL, the last byte before the image.
    payload.append(cover.mimeType).append('\0').append(static_cast<char>(frontCoverPictureType)).append('\0');
    return {.id = "APIC", .payload = payload.append(cover.image)};
}

} // namespace ravo::id3
