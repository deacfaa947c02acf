#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// The framing of an ID3v2 tag: its header and the frames in it, whatever they mean. Any thread.

namespace ravo::id3 {

constexpr qsizetype headerSize = 10;

/// The largest size that the 28 bits of a header can state.
constexpr qsizetype maximumBodySize = (1 << 28) - 1;

struct Header {
    /// Nothing unless `bytes` begin with a whole header.
    static std::optional<Header> parse(QByteArrayView bytes);

    bool isSupportedVersion() const { return version >= 2 && version <= 4; }
    bool announcesFooter() const { return flags & 0x10; }
    /// ID3v2.2 set a flag for a compression that was never defined, so nothing can read such a tag.
    bool isCompressedV2() const { return version == 2 && flags & 0x40; }

    int version = 0;
    quint8 flags = 0;
    qsizetype bodySize = 0; ///< Without the header and the footer.
};

/// A frame with the differences between the versions taken out, and unsynchronisation undone. One of ID3v2.2 has
/// a three-letter identifier until it is carried over.
struct Frame {
    /// False for a payload that is only carried along.
    bool isReadable() const { return !inflatedSize && !encryptionMethod; }

    QByteArray id;
    QByteArray payload;
    quint8 statusFlags = 0; ///< As ID3v2.3 lays them out.
    std::optional<quint32> inflatedSize; ///< Set when the payload is compressed.
    std::optional<quint8> encryptionMethod;
    std::optional<quint8> group;
};

struct FrameList {
    std::vector<Frame> frames;
    /// Nothing but padding follows the frames, so they are all that the tag holds.
    bool isWhole = false;
};

/// The frames of a tag of a supported version, up to the first that cannot be trusted.
FrameList parseBody(const Header& header, QByteArrayView body);

/// The same for a bare run of frames, such as those inside a chapter.
FrameList parseFrames(int version, QByteArrayView bytes);

/// The frames laid out as ID3v2.3.
QByteArray encodeFrames(const std::vector<Frame>& frames);

/// A whole ID3v2.3 tag without padding. Throws AudioTagError when it would be too large.
QByteArray encodeTag(const std::vector<Frame>& frames);

} // namespace ravo::id3
