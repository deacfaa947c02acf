/*
 * Reads ID3v2.2, 2.3 and 2.4 tags into one list of frames and writes such a list as ID3v2.3. The
 * parsed header gives the version and flags that decide how the body is read: unsynchronisation is
 * undone, the extended header skipped, then the frames are walked one by one. What a frame stores
 * ahead of its data moves into fields of its own, from which the encoder builds the ID3v2.3 form
 * again. Compressed or encrypted data passes through as it is. Damage does not throw; it ends the
 * walk and leaves the list marked as not whole.
 */
#include "RavoMusicCore/Tags/ID3Frames.h"

#include "Platform/Base/ByteReader.h"
#include "RavoMusicCore/Tags/AudioTagError.h"
#include "RavoMusicCore/Tags/TagBytes.h"

#include <algorithm>

namespace ravo::id3 {

namespace {

namespace TagFlag {
constexpr quint8 unsynchronised = 0x80;
constexpr quint8 extendedHeader = 0x40;
} // namespace TagFlag

namespace V3Flag {
// The two versions place their flags differently: 0x40 means encrypted here but grouped in
// ID3v2.4, so a flag byte must be tested against its own version's set.
constexpr quint8 compressed = 0x80;
constexpr quint8 encrypted = 0x40;
constexpr quint8 grouped = 0x20;
} // namespace V3Flag

namespace V4Flag {
constexpr quint8 grouped = 0x40;
constexpr quint8 compressed = 0x08;
constexpr quint8 encrypted = 0x04;
constexpr quint8 unsynchronised = 0x02;
constexpr quint8 dataLength = 0x01;
} // namespace V4Flag

constexpr quint8 statusFlagMask = 0xE0;

// Each byte carries seven bits, and its top bit is ignored. Stored 0x00000201 is 2 * 128 + 1 =
// 257.
quint32 decodeSynchsafe32(quint32 stored) {
    return (stored & 0x7F) | (stored >> 1 & 0x7F << 7) | (stored >> 2 & 0x7F << 14) | (stored >> 3 & 0x7F << 21);
}

// Holds 28 bits; higher ones are lost, so the caller has to limit the value first.
quint32 encodeSynchsafe32(quint32 value) {
    return (value & 0x7F) | (value & 0x7F << 7) << 1 | (value & 0x7F << 14) << 2 | (value & 0x7F << 21) << 3;
}

/// Takes out the zero that unsynchronisation puts after a 0xFF.
QByteArray resynchronised(QByteArrayView bytes) {
    QByteArray plain;
    plain.reserve(bytes.size());
    char previous = 0;
    for (const char byte : bytes) {
        if (byte != 0 || previous != '\xFF')
            plain += byte;
        // Remembers the byte as read, even a dropped one, so that FF 00 00 becomes FF 00 and not
        // FF.
        previous = byte;
    }
    return plain;
}

void readV3Content(Frame& frame, quint8 flags, QByteArrayView content) {
    ByteReader reader(content);
    // The order of these reads is the order in the file: size, encryption method, group. ID3v2.4
    // has the group first and the size last.
    if (flags & V3Flag::compressed)
        frame.inflatedSize = reader.bigEndian(4);
    if (flags & V3Flag::encrypted)
        frame.encryptionMethod = reader.byte();
    if (flags & V3Flag::grouped)
        frame.group = reader.byte();
    frame.payload = reader.rest().toByteArray();
}

void readV4Content(Frame& frame, quint8 flags, QByteArrayView content) {
    // Unsynchronisation covers the extra fields as well as the data, so it is undone before any of
    // them is read. The reader only views these bytes, which is why `plain` has to outlive it.
    const QByteArray plain = flags & V4Flag::unsynchronised ? resynchronised(content) : QByteArray();
    ByteReader reader(flags & V4Flag::unsynchronised ? QByteArrayView(plain) : content);
    if (flags & V4Flag::grouped)
        frame.group = reader.byte();
    if (flags & V4Flag::encrypted)
        frame.encryptionMethod = reader.byte();
    // Read even when the frame is not compressed, since the four bytes would otherwise end up at
    // the front of the payload.
    const quint32 dataLength = flags & V4Flag::dataLength ? decodeSynchsafe32(reader.bigEndian(4)) : 0;
    if (flags & V4Flag::compressed)
        frame.inflatedSize = dataLength;
    frame.payload = reader.rest().toByteArray();
}

/// `impliedFlags` are those that the tag's header sets for every frame.
FrameList walkFrames(int version, quint8 impliedFlags, QByteArrayView bytes) {
    FrameList list;
    ByteReader reader(bytes);
    try {
        // No identifier begins with zero, so a zero byte here is the start of the padding.
        while (!reader.atEnd() && reader.rest().front() != 0) {
            // ID3v2.2 has three-letter identifiers, three-byte sizes and no flags.
            const unsigned fieldSize = version == 2 ? 3 : 4;
            Frame frame{.id = reader.bytes(fieldSize).toByteArray()};
            if (!isAscii(frame.id))
                return list;
            const auto stored = static_cast<quint32>(reader.bigEndian(fieldSize));
            // The same four bytes differ by version: 0x00000201 is 513 in ID3v2.3 and 257 in
            // ID3v2.4.
            const quint32 size = version == 4 ? decodeSynchsafe32(stored) : stored;
            const quint8 status = version == 2 ? 0 : reader.byte();
            const quint8 flags = (version == 2 ? 0 : reader.byte()) | impliedFlags;
            if (size == 0)
                continue;
            // ID3v2.4 keeps its three status bits one place lower. Shifting them, 0x40 to 0x80 for
            // instance, gives the ID3v2.3 positions that the encoder writes.
            frame.statusFlags = (version == 4 ? status << 1 : status) & statusFlagMask;
            (version == 4 ? readV4Content : readV3Content)(frame, flags, reader.bytes(size));
            // Together with the skipped zero sizes, this means that a parsed frame has at least
            // one payload byte, which callers can take as its encoding.
            if (!frame.payload.isEmpty())
                list.frames.push_back(std::move(frame));
        }
    } catch (const TruncatedDataError&) {
        return list;
    }
    // Reached only when no frame broke off. Anything but zeros in the padding means that some
    // content was not understood.
    list.isWhole = isAllZero(reader.rest());
    return list;
}

/// Nothing when the extended header claims more than the tag holds.
std::optional<QByteArrayView> afterExtendedHeader(const Header& header, QByteArrayView body) {
    // In ID3v2.2 the same bit marks a compressed tag, not an extended header.
    if (header.version == 2 || !(header.flags & TagFlag::extendedHeader) || body.size() < 4)
        return body;
    const quint32 stated = ByteReader(body).bigEndian(4);
    // ID3v2.3 leaves the size field itself out of the count, ID3v2.4 includes it: a stated 6 skips
    // 10 bytes in the former and 6 in the latter. The wider type keeps the addition from wrapping.
    const qint64 size = header.version == 4 ? qint64(decodeSynchsafe32(stated)) : qint64(stated) + 4;
    return size <= body.size() ? std::optional(body.sliced(size)) : std::nullopt;
}

} // namespace

std::optional<Header> Header::parse(QByteArrayView bytes) {
    if (bytes.size() < headerSize || !bytes.startsWith("ID3"))
        return std::nullopt;
    ByteReader reader(bytes.sliced(3));
    Header header{.version = reader.byte()};
    reader.skip(1); // The revision.
    header.flags = reader.byte();
    // This size is synchsafe in all versions, unlike the frame sizes, and does not count the
    // header.
    header.bodySize = decodeSynchsafe32(reader.bigEndian(4));
    return header;
}

FrameList parseBody(const Header& header, QByteArrayView body) {
    if (header.isCompressedV2())
        return {};
    // Versions 2 and 3 unsynchronise the tag as a whole, version 4 frame by frame.
    const bool isUnsynchronised = header.flags & TagFlag::unsynchronised;
    QByteArray plain;
    // Has to precede the extended header and the frames, whose sizes are applied to the restored
    // bytes. The frames copy their payloads, so the list may outlive `plain`.
    if (isUnsynchronised && header.version < 4) {
        plain = resynchronised(body);
        body = plain;
    }
    const quint8 impliedFlags = isUnsynchronised && header.version == 4 ? V4Flag::unsynchronised : 0;
    const std::optional<QByteArrayView> frames = afterExtendedHeader(header, body);
    return frames ? walkFrames(header.version, impliedFlags, *frames) : FrameList();
}

FrameList parseFrames(int version, QByteArrayView bytes) {
    return walkFrames(version, 0, bytes);
}

// Identifiers are written as they stand, so they need four characters already. The prefix follows
// the order in which ID3v2.3 content is read, and counts towards the frame's size: a group byte
// and an inflated size before 20 bytes of data give 25.
QByteArray encodeFrames(const std::vector<Frame>& frames) {
    QByteArray bytes;
    for (const Frame& frame : frames) {
        QByteArray prefix;
        quint8 flags = 0;
        if (frame.inflatedSize) {
            flags |= V3Flag::compressed;
            prefix += encodeUInt32BE(*frame.inflatedSize);
        }
        if (frame.encryptionMethod) {
            flags |= V3Flag::encrypted;
            prefix += static_cast<char>(*frame.encryptionMethod);
        }
        if (frame.group) {
            flags |= V3Flag::grouped;
            prefix += static_cast<char>(*frame.group);
        }
        const qsizetype size = prefix.size() + frame.payload.size();
        // Checked before the size is narrowed to 32 bits. A frame header is as long as the tag's,
        // ten bytes.
        if (bytes.size() + headerSize + size > maximumBodySize)
            throw AudioTagError::fileWriteFailed("The ID3 tag would be larger than the format allows.");
        bytes.append(frame.id).append(encodeUInt32BE(static_cast<quint32>(size)));
        bytes.append(static_cast<char>(frame.statusFlags)).append(static_cast<char>(flags));
        bytes.append(prefix).append(frame.payload);
    }
    return bytes;
}

QByteArray encodeTag(const std::vector<Frame>& frames) {
    const QByteArray body = encodeFrames(frames);
    // The explicit length keeps the zero bytes for revision and flags, which would end a plain C
    // string. With no flags set, readers expect neither unsynchronisation nor an extended header.
    return QByteArray("ID3\3\0\0", 6) + encodeUInt32BE(encodeSynchsafe32(static_cast<quint32>(body.size()))) + body;
}

} // namespace ravo::id3
