/*
 * Reads and rewrites the metadata blocks at the front of a FLAC file. One walker checks the marker
 * and visits the blocks in order, and both the tag reader and the planner are built on it. The
 * reader keeps what it found before any damage, while the planner refuses a damaged file, because
 * it has to know where the audio starts. The planner compares the wanted tags with the current
 * ones, regroups the stored blocks and encodes a new head. Stream facts are read separately from a
 * fixed position.
 */
#include "RavoMusicCore/Tags/FLACTags.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/AudioTagError.h"
#include "RavoMusicCore/Tags/TagBytes.h"
#include "RavoMusicCore/Tags/VorbisComments.h"

namespace ravo::AudioTagEditorEngine {

namespace {

constexpr QByteArrayView marker = "fLaC";
constexpr qint64 blockHeaderSize = 4;
// A block header is 32 bits: this flag, 7 bits of type and 24 bits of body size. For example,
// 0x84000010 is a last block of type 4 with a body of 16 bytes.
constexpr quint32 lastBlockFlag = 0x8000'0000;
constexpr quint32 maximumBlockSize = 0x00FF'FFFF;

/// Blocks of any other type are carried along unread.
enum class BlockType : quint8 { streamInfo = 0, padding = 1, vorbisComment = 4, picture = 6, forbidden = 127 };

struct Block {
    BlockType type;
    QByteArray body;
};

BlockType typeOf(quint32 blockHeader) {
    return static_cast<BlockType>((blockHeader & ~lastBlockFlag) >> 24);
}

/// False for the start of an audio frame, which reads as the forbidden type, and for the zeros of an unfinished
/// download. Those stay refused when flagged as last, since a rewrite would clear the flag.
bool isBlockHeader(quint32 header) {
    // The flag is masked out first, so a header of zeros is refused with or without it.
    return (header & ~lastBlockFlag) != 0 && typeOf(header) != BlockType::forbidden;
}

QString nameOf(BlockType type) {
    // The position in this list is the type number, so the order must not change. Type 9 lies past
    // its end and becomes "block of type 9".
    constexpr std::array names{
        "STREAMINFO", "PADDING", "APPLICATION", "SEEKTABLE", "VORBIS_COMMENT", "CUESHEET", "PICTURE"};
    const auto number = static_cast<std::size_t>(type);
    return number < names.size() ? QString(names[number]) + " block" : formatText("block of type {}", number);
}

/// Where the audio starts, or what keeps the blocks from reaching it, in words for the user.
struct BlockLayout {
    // Absent exactly when the damage text is set.
    std::optional<qint64> audioStart;
    QString damage;
};

// Expects a header that the walker has refused. The order of the tests matters: the start of an
// audio frame also reads as type 127, so it has to be recognised first.
QString damageOf(quint32 header, qint64 position, qint64 bodyEnd, qint64 fileSize) {
    constexpr quint32 frameSync = 0xFFF8'0000;
    // The mask leaves out the lowest bit of the second byte, so both FF F8 and FF F9 match.
    if ((header & 0xFFFE'0000) == frameSync)
        return formatText(
            "the audio begins at byte {}, but no metadata block before it is marked as the last one.", position);
    if ((header & ~lastBlockFlag) == 0)
        return formatText("where a metadata block should begin at byte {}, there are only zeros.", position);
    if (typeOf(header) == BlockType::forbidden)
        return formatText("the metadata block at byte {} is of type 127, which the format forbids.", position);
    // What remains is a body that runs past the end. At position 100, with a size of 50 in a file
    // of 120 bytes, the text says 50 bytes long and 16 bytes into it.
    return formatText("the {} at byte {} is {} bytes long, but the file ends {} bytes into it.", nameOf(typeOf(header)),
        position, bodyEnd - position - blockHeaderSize, fileSize - position - blockHeaderSize);
}

/// Calls `visit(type, readBody)` for each whole block, up to the one marked as the last.
template <typename Visitor>
BlockLayout walkBlocks(const ByteSource& file, Visitor visit) {
    if (file.read(0, marker.size()) != marker)
        throw AudioTagError::invalidFLACHeader();
    for (qint64 position = marker.size();;) {
        const QByteArray headerBytes = file.read(position, blockHeaderSize);
        if (headerBytes.size() < blockHeaderSize)
            return {.damage = formatText(
                        "the file ends at byte {}, before a metadata block marked as the last one.", file.size())};
        const quint32 header = ByteReader(headerBytes).bigEndian(4);
        const qint64 bodyStart = position + blockHeaderSize;
        const qint64 bodySize = header & maximumBlockSize;
        // Checked before the visit, so a visitor never receives a body that is cut short by the
        // end of the file.
        if (!isBlockHeader(header) || bodyStart + bodySize > file.size())
            return {.damage = damageOf(header, position, bodyStart + bodySize, file.size())};
        // The body is read only if the visitor asks for it, which spares loading large pictures
        // that nobody needs. The function refers to local values and must not be kept after the
        // visit.
        visit(typeOf(header), [&] { return file.read(bodyStart, bodySize); });
        // Each round moves on by at least the header's 4 bytes, so the walk ends even when bodies
        // are empty.
        position = bodyStart + bodySize;
        if (header & lastBlockFlag)
            return {.audioStart = position};
    }
}

// The fields have to be read in this order, because each length tells where the next field begins.
// The artwork is assigned after the last read, so a block that is cut short leaves the metadata as
// it was.
void parseFLACPictureBlock(QByteArrayView body, AudioTagMetadata& metadata) {
    try {
        ByteReader reader(body);
        reader.skip(4); // The picture type.
        const QByteArrayView mimeType = reader.bytes(reader.bigEndian(4));
        reader.skip(reader.bigEndian(4)); // The description.
        reader.skip(16); // Width, height, colour depth and palette size.
        if (const QByteArrayView image = reader.bytes(reader.bigEndian(4)); !image.isEmpty())
            assignArtwork(metadata, mimeType, image);
    } catch (const TruncatedDataError&) {
        return; // A damaged picture is no picture.
    }
}

// The picture type is the first field of the body, so comparing 4 bytes is enough.
bool isFrontCover(const Block& picture) {
    return picture.body.startsWith(encodeUInt32BE(frontCoverPictureType));
}

QByteArray buildFLACPicturePayload(const TagChanges::Cover& cover) {
    QByteArray body = encodeUInt32BE(frontCoverPictureType);
    body.append(encodeUInt32BE(static_cast<quint32>(cover.mimeType.size()))).append(cover.mimeType);
    // Four zero bytes are the length of an empty description, and the other 16 are the four
    // dimension fields.
    body.append(20, '\0'); // No description and no dimensions.
    body.append(encodeUInt32BE(static_cast<quint32>(cover.image.size()))).append(cover.image);
    return body;
}

QByteArray encodeBlocks(const std::vector<Block>& blocks) {
    QByteArray bytes = marker.toByteArray();
    for (const Block& block : blocks) {
        // A larger size would spill out of its 24 bits into the type.
        if (block.body.size() > maximumBlockSize)
            throw AudioTagError::fileWriteFailed("A FLAC metadata block would be larger than the format allows.");
        // Compares addresses, so just the final block gets the flag, whatever the blocks were
        // marked with in the old file.
        const quint32 flag = &block == &blocks.back() ? lastBlockFlag : 0;
        bytes +=
            encodeUInt32BE(flag | static_cast<quint32>(block.type) << 24 | static_cast<quint32>(block.body.size()));
        bytes += block.body;
    }
    return bytes;
}

// Comments are gathered from all comment blocks into one list, since they are written back as a
// single block. The other blocks keep their order within their group.
struct StoredBlocks {
    std::vector<Block> others;
    std::vector<QByteArray> comments;
    std::vector<Block> pictures;
    qint64 audioStart = 0;
};

StoredBlocks loadAllBlocks(const ByteSource& file) {
    StoredBlocks stored;
    const BlockLayout layout = walkBlocks(file, [&](BlockType type, const auto& readBody) {
        if (type == BlockType::vorbisComment) {
            const vorbis::CommentList list = vorbis::parseVorbisComments(readBody());
            // The reader accepts a partial list, but a rewrite based on one would drop the
            // comments that could not be parsed.
            if (!list.isWhole)
                throw AudioTagError::fileWriteFailed("The file's comments are damaged and cannot be carried over.");
            // Padding falls through both branches and is left out of the new file.
            stored.comments.insert(stored.comments.end(), list.comments.begin(), list.comments.end());
        } else if (type != BlockType::padding) {
            (type == BlockType::picture ? stored.pictures : stored.others).push_back({type, readBody()});
        }
    });
    if (!layout.audioStart)
        throw AudioTagError::invalidFLACHeader(layout.damage);
    stored.audioStart = *layout.audioStart;
    return stored;
}

} // namespace

std::optional<FLACStreamInfo> readFLACStreamInfo(const ByteSource& file) {
    // The marker's 4 bytes, the block header's 4 and the 34 of the STREAMINFO body.
    constexpr qint64 streamInfoEnd = 42;
    const QByteArray bytes = file.read(0, streamInfoEnd);
    if (bytes.size() < streamInfoEnd)
        return std::nullopt;
    ByteReader reader(bytes);
    if (reader.bytes(marker.size()) != marker || typeOf(reader.bigEndian(4)) != BlockType::streamInfo)
        return std::nullopt;
    reader.skip(10); // The bounds of block and frame sizes.
    // These 64 bits hold, from the top, 20 for the sample rate, 3 for the channels, 5 for the bit
    // depth and 36 for the sample count. Channels and depth are stored less one, so 1 means stereo
    // and 15 means 16 bits.
    const quint64 packed = reader.bigEndian(8);
    return FLACStreamInfo{
        .sampleRate = static_cast<double>(packed >> 44),
        .channels = static_cast<int>(packed >> 41 & 0x07) + 1,
        .bitDepth = static_cast<int>(packed >> 36 & 0x1F) + 1,
        .totalSamples = packed & 0xF'FFFF'FFFF,
    };
}

AudioTagMetadata readFLACMetadata(const ByteSource& file) {
    AudioTagMetadata metadata;
    // The returned layout is ignored on purpose: tags found before any damage still count. A
    // missing marker throws all the same.
    walkBlocks(file, [&](BlockType type, const auto& readBody) {
        if (type == BlockType::picture) {
            parseFLACPictureBlock(readBody(), metadata);
        } else if (type == BlockType::vorbisComment) {
            vorbis::applyVorbisComments(vorbis::parseVorbisComments(readBody()).comments, metadata);
        }
    });
    return metadata;
}

Retagging planFLACMetadata(const AudioTagMetadata& metadata, const ByteSource& file) {
    // Compares against the same reading that callers start from, so a field they left alone does
    // not count as changed.
    const TagChanges changes = TagChanges::between(readFLACMetadata(file), metadata);
    StoredBlocks stored = loadAllBlocks(file);
    if (changes.frontCover) {
        // Only front covers make way for the new one; a back cover or an artist picture stays.
        std::erase_if(stored.pictures, isFrontCover);
        stored.pictures.push_back({BlockType::picture, buildFLACPicturePayload(*changes.frontCover)});
    }

    // The other blocks go first, which keeps STREAMINFO at the front, where the format requires
    // it.
    std::vector<Block> blocks = std::move(stored.others);
    // Added even if the file had no comments, so there is always a block to carry the last flag.
    blocks.push_back({BlockType::vorbisComment,
        vorbis::buildVorbisCommentPayload(vorbis::editedComments(stored.comments, changes))});
    blocks.insert(blocks.end(), stored.pictures.begin(), stored.pictures.end());
    // The offset belongs to the old file, from which the audio is copied, and not to the new head.
    return {encodeBlocks(blocks), stored.audioStart};
}

} // namespace ravo::AudioTagEditorEngine
