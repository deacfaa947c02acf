/*
 * Works out how many frames of real sound a file holds, choosing the method by container and
 * codec. A missing length is counted from the packets, and so is that of MP3 and raw AAC unless
 * the file is long. MP4 goes by its gapless tag or edit list, CAF by its packet table, and the
 * rest by the stated duration. Counting and reading without the edit list use a second container,
 * so the caller's keeps its place.
 */
#include "Platform/AudioFile/ContentLength.h"

#include "Platform/AudioFile/CafPacketTable.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/intreadwrite.h>
}

namespace ravo {

namespace {

/// Counting a longer file would hold up its start, and a few frames are nothing to its length.
constexpr std::int64_t longestCountedSeconds = 20 * 60;

// Converts from the stream's time base to frames: 1500 ticks of 1/1000 s at 44100 Hz are 66150.
// The clamp turns negative lengths into 0 and keeps later sums far from overflow.
std::int64_t toFrames(std::int64_t ticks, const AVStream& stream) {
    const std::int64_t frames = av_rescale_q(ticks, stream.time_base, {1, stream.codecpar->sample_rate});
    return std::clamp<std::int64_t>(frames, 0, maxContentFrames);
}

std::int64_t countFramesAnew(const FilePath& path) {
    AudioContainer container(path);
    return countFrames(container, container.findAudioStream());
}

/// The gapless tag holds, in hexadecimal, a zero, the delay, the padding and the length.
std::int64_t framesInGaplessTag(const AVFormatContext& format, const AVStream& stream) {
    const AVDictionaryEntry* tag = av_dict_get(format.metadata, "iTunSMPB", nullptr, 0);
    // Simplifying removes a leading space and doubled ones, which would otherwise yield empty
    // fields and shift the index. In "00000000 00000840 0000037C 000000000000AC44" the fourth
    // field gives 44100 frames. Text that is not hexadecimal gives 0, which is rejected below.
    const QList<QByteArray> fields = tag ? QByteArray(tag->value).simplified().split(' ') : QList<QByteArray>();
    const std::int64_t frames = fields.size() >= 4 ? fields[3].toLongLong(nullptr, 16) : 0;

    // Converters copy the tag along with the others, and then it describes another file.
    const std::int64_t excess = toFrames(stream.duration, stream) - frames;
    // The stated duration may still include delay and padding. With 44100 in the tag, a track of
    // 47104 frames has an excess of 3004 and the tag is believed; at 60000 the excess is 15900 and
    // the result is 0, for no usable tag.
    return frames > 0 && excess > -64 && excess < 8192 ? frames : 0;
}

/// An edit list states the length in coarse ticks, mostly milliseconds. The track's own length is exact, and
/// differs from the content's by the delay alone unless the edit really cuts something.
std::int64_t framesInEditedTrack(const FilePath& path, const AVStream& stream) {
    const std::int64_t edited = toFrames(stream.duration, stream);
    // FFmpeg moves the time stamps so that the content starts at 0. A negative first stamp is
    // therefore the delay that the edit list cuts off; without one there is nothing to correct.
    const AVIndexEntry* first = avformat_index_get_entry(const_cast<AVStream*>(&stream), 0);
    if (!first || first->timestamp >= 0)
        return edited;

    AudioContainer unedited(path, AudioContainer::EditList::ignored);
    const AVStream& whole = unedited.findAudioStream();
    // The stamp is negative, so adding it takes the delay away: 47104 - 2112 = 44992, in a time
    // base of 1/44100.
    const std::int64_t exact = toFrames(av_sat_add64(whole.duration, first->timestamp), whole);
    // Two milliseconds are allowed, 88 frames at 44100 Hz. An edit of 45000 frames is 8 away from
    // 44992 and yields the exact number; one of 30000 is a real cut and stands.
    return std::abs(exact - edited) <= stream.codecpar->sample_rate / 500 ? exact : edited;
}

// With 47104 frames stated, a table of 2112 priming, 44100 valid and 892 remaining adds up and is
// used. The valid frames are compared with the total first, so that the subtraction cannot wrap
// around.
ContentLength lengthOfCaf(const FilePath& path, std::int64_t stated) {
    const auto table = readCafPacketTable(path);
    const auto total = static_cast<std::uint64_t>(stated);
    // A table that does not add up to the packets says nothing about them.
    if (!table || table->validFrames == 0 || table->validFrames >= total
        || table->primingFrames + table->remainderFrames != total - table->validFrames)
        return {.frames = stated};
    return {.frames = static_cast<std::int64_t>(table->validFrames),
        .delayFrames = static_cast<std::int64_t>(table->primingFrames),
        .isFollowedByPadding = true};
}

} // namespace

bool isBareFrameRun(const AudioContainer& container) {
    return av_match_name(container.format().iformat->name, "mp3,aac") != 0;
}

bool isLossy(const AVStream& stream) {
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(stream.codecpar->codec_id);
    // A codec that FFmpeg cannot describe counts as lossy.
    return !descriptor || !(descriptor->props & AV_CODEC_PROP_LOSSLESS);
}

bool isLengthUnstated(const AudioContainer& container, const AVStream& stream) {
    // For codecs with a fixed sample size, such as PCM, a length computed from the bit rate is no
    // guess.
    const bool isGuess = container.format().duration_estimation_method == AVFMT_DURATION_FROM_BITRATE
        && av_get_exact_bits_per_sample(stream.codecpar->codec_id) == 0;
    return isGuess || stream.duration == AV_NOPTS_VALUE || stream.duration <= 0;
}

std::int64_t countFrames(AudioContainer& container, const AVStream& stream) {
    const PacketPointer packet = makePacket();
    std::int64_t ticks = 0;
    std::int64_t leftOut = 0;
    for (; av_read_frame(&container.format(), packet.get()) >= 0; av_packet_unref(packet.get())) {
        if (packet->stream_index != stream.index)
            continue;
        // Adds up ticks and converts only the sum, so that rounding does not build up packet by
        // packet.
        ticks = av_sat_add64(ticks, packet->duration);
        std::size_t size = 0;
        const std::uint8_t* skip = av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &size);
        // The side data starts with two little-endian 32-bit numbers, the frames to drop at the
        // packet's start and at its end.
        if (skip && size >= 8)
            leftOut += std::int64_t{AV_RL32(skip)} + AV_RL32(skip + 4);
    }
    return std::max<std::int64_t>(toFrames(ticks, stream) - leftOut, 0);
}

ContentLength measureContentLength(const FilePath& path, const AudioContainer& container, const AVStream& stream) {
    const AVFormatContext& format = container.format();
    // This has to come first, since everything below calculates with the stream's duration.
    if (isLengthUnstated(container, stream))
        return {.frames = countFramesAnew(path)};

    const std::int64_t stated = toFrames(stream.duration, stream);
    if (isBareFrameRun(container) && stated / stream.codecpar->sample_rate < longestCountedSeconds)
        return {.frames = countFramesAnew(path)};

    if (av_match_name("mp4", format.iformat->name)) {
        if (!isLossy(stream)) {
            AudioContainer unedited(path, AudioContainer::EditList::ignored);
            const AVStream& whole = unedited.findAudioStream();
            return {.frames = toFrames(whole.duration, whole)};
        }
        const std::int64_t tagged = framesInGaplessTag(format, stream);
        return {.frames = tagged > 0 ? tagged : framesInEditedTrack(path, stream), .isFollowedByPadding = true};
    }
    if (av_match_name("caf", format.iformat->name))
        return lengthOfCaf(path, stated);
    return {.frames = stated};
}

} // namespace ravo
