/*
 * Works out sample rate, channel count and duration of an MP3 file from a few short reads, without
 * decoding sound. readMP3StreamInfo steps over a leading ID3v2 tag and parses the first frame
 * header. The duration comes from the sample count stated in that frame, or else from the file
 * size if samples at the start and the middle suggest a constant bit rate. If neither works, there
 * is no result at all, rather than a guessed duration.
 */
#include "RavoMusicCore/Tags/MP3StreamInfo.h"

#include "Platform/Base/ByteReader.h"
#include "RavoMusicCore/Tags/ID3Frames.h"

#include <algorithm>
#include <array>

namespace ravo {

namespace {

/// The header of one MPEG layer III frame.
struct FrameHeader {
    static std::optional<FrameHeader> parse(QByteArrayView bytes);

    int sampleCount() const { return isMpeg1 ? 1152 : 576; }
    // Integer division rounds down as the format does: 1152 / 8 * 128000 / 44100 is 417 bytes, or
    // 418 with padding.
    int byteCount() const { return sampleCount() / 8 * bitRate / sampleRate + (isPadded ? 1 : 0); }
    // The Xing or Info header follows the side information, so its position depends on version and
    // channels: byte 36 for MPEG 1 stereo, after 4 bytes of header and 32 of side information.
    int sideInfoSize() const { return isMpeg1 ? (channelCount == 1 ? 17 : 32) : (channelCount == 1 ? 9 : 17); }

    bool isMpeg1 = false;
    bool isPadded = false;
    int bitRate = 0;
    int sampleRate = 0;
    int channelCount = 0;
};

std::optional<FrameHeader> FrameHeader::parse(QByteArrayView bytes) {
    constexpr std::array<int, 16> mpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> mpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<int, 4> mpeg1Rates{44'100, 48'000, 32'000, 0};
    constexpr std::array<int, 4> rateDivisors{4, 0, 2, 1}; // MPEG 2.5, reserved, 2 and 1.
    constexpr quint32 syncAndLayerMask = 0xFFE6'0000;
    constexpr quint32 layerThree = 0xFFE2'0000;

    // Fewer than four bytes become 0, which fails the sync test below. FF FB 90 00 passes as MPEG
    // 1 with 128 kbit/s, 44100 Hz and two channels.
    const quint32 bits = bytes.size() >= 4 ? ByteReader(bytes).bigEndian(4) : 0;
    const int divisor = rateDivisors.at(bits >> 19 & 3);
    if ((bits & syncAndLayerMask) != layerThree || divisor == 0)
        return std::nullopt;
    const FrameHeader header{
        .isMpeg1 = divisor == 1,
        .isPadded = (bits >> 9 & 1) != 0,
        .bitRate = 1000 * (divisor == 1 ? mpeg1Kbps : mpeg2Kbps).at(bits >> 12 & 15),
        .sampleRate = mpeg1Rates.at(bits >> 10 & 3) / divisor,
        .channelCount = (bits >> 6 & 3) == 3 ? 1 : 2,
    };
    // The zeros in the tables stand for free-format and reserved entries. Refusing them here keeps
    // byteCount and the duration from dividing by zero.
    return header.bitRate > 0 && header.sampleRate > 0 ? std::optional(header) : std::nullopt;
}

/// The length that an encoder wrote into a first frame without sound (the Xing or Info header).
std::optional<qint64> statedSampleCount(const FrameHeader& header, QByteArrayView frame) {
    constexpr quint32 hasFrameCount = 1, hasByteCount = 2, hasSeekTable = 4, hasQuality = 8;
    try {
        ByteReader reader(frame);
        reader.skip(4 + header.sideInfoSize());
        const QByteArrayView magic = reader.bytes(4);
        const quint32 flags = reader.bigEndian(4);
        if ((magic != QByteArrayView("Xing") && magic != QByteArrayView("Info")) || !(flags & hasFrameCount))
            return std::nullopt;
        qint64 samples = qint64(reader.bigEndian(4)) * header.sampleCount();
        // The optional parts come in this fixed order, and each takes up room only if its flag is
        // set. A wrong sum would put the encoder's name in the wrong place.
        reader.skip((flags & hasByteCount ? 4 : 0) + (flags & hasSeekTable ? 100 : 0) + (flags & hasQuality ? 4 : 0));

        const QByteArrayView encoder = reader.rest();
        if (encoder.size() >= 24 && (encoder.startsWith("LAME") || encoder.startsWith("Lav"))) {
            // Delay and padding are 12 bits each in bytes 21 to 23, and the masks discard byte 20.
            // With a delay of 576 and a padding of 1000, 100 MPEG 1 frames give 115200 - 1576 =
            // 113624 samples.
            const quint32 delayAndPadding = ByteReader(encoder.sliced(20)).bigEndian(4);
            samples -= (delayAndPadding >> 12 & 0xFFF) + (delayAndPadding & 0xFFF);
        }
        return samples > 0 ? std::optional(samples) : std::nullopt;
    } catch (const TruncatedDataError&) {
        return std::nullopt;
    }
}

/// Whether `bytes` begin with a run of frames of the same rates as `first`.
bool continuesAtSameRate(const FrameHeader& first, QByteArrayView bytes) {
    constexpr int runLength = 8;
    for (int count = 0; count < runLength; ++count) {
        const std::optional<FrameHeader> header = FrameHeader::parse(bytes);
        if (!header || header->bitRate != first.bitRate || header->sampleRate != first.sampleRate)
            return false;
        // At the end of the data this leaves an empty view, whose header fails to parse, so a run
        // shorter than eight frames does not count.
        bytes = bytes.sliced(std::min<qsizetype>(header->byteCount(), bytes.size()));
    }
    return true;
}

/// Looks at the start and the middle: a variable-rate file that opens with silence looks constant.
bool hasConstantBitRate(const FrameHeader& first, const ByteSource& file, qint64 audioStart) {
    constexpr qint64 sampleSize = 16 << 10;
    if (!continuesAtSameRate(first, file.read(audioStart, sampleSize)))
        return false;
    const QByteArray middle = file.read((audioStart + file.size()) / 2, sampleSize);
    // The middle usually falls inside a frame. A frame is at most one padding byte longer than an
    // unpadded one, so trying this many offsets reaches the start of the next frame.
    for (qsizetype at = 0; at < std::min<qsizetype>(first.byteCount() + 1, middle.size()); ++at) {
        if (continuesAtSameRate(first, QByteArrayView(middle).sliced(at)))
            return true;
    }
    return false;
}

} // namespace

std::optional<AudioStreamFacts> readMP3StreamInfo(const ByteSource& file) {
    const std::optional<id3::Header> tag = id3::Header::parse(file.read(0, id3::headerSize));
    const qint64 audioStart = tag ? id3::headerSize + tag->bodySize : 0;
    const std::optional<FrameHeader> first = FrameHeader::parse(file.read(audioStart, 4));
    if (!first)
        return std::nullopt;

    AudioStreamFacts facts{.sampleRate = static_cast<double>(first->sampleRate), .channelCount = first->channelCount};
    if (const std::optional<qint64> samples = statedSampleCount(*first, file.read(audioStart, first->byteCount())))
        facts.duration = static_cast<double>(*samples) / facts.sampleRate;
    else if (hasConstantBitRate(*first, file, audioStart))
        facts.duration = static_cast<double>(file.size() - audioStart) * 8 / first->bitRate;
    else
        return std::nullopt;
    return facts;
}

} // namespace ravo
