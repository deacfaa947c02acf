/*
 * Opens a file's container, takes facts and tags from it and copies them into plain values without
 * decoding any sound. Both entry points build a container of their own and turn an AudioFileError
 * into an empty result. The duration comes from the stream's time stamps, unless the file states
 * none; then the packets are read to the end and added up.
 */
#include "Platform/AudioFile/AudioFileProbe.h"

#include "Platform/AudioFile/AudioContainer.h"
#include "Platform/AudioFile/ContentLength.h"
#include "Platform/Base/Text.h"

#include <span>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
}

namespace ravo {

namespace {

// One FFmpeg format can go by several names, such as "mov,mp4,m4a,3gp,3g2,mj2", so the name is
// looked up in that list and not compared with the whole.
bool isContainer(const AVFormatContext& format, const char* name) {
    return av_match_name(name, format.iformat->name) != 0;
}

int bitDepthOf(const AVCodecParameters& codec) {
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id);
    if (!descriptor || !(descriptor->props & AV_CODEC_PROP_LOSSLESS))
        return 0;
    // The raw size comes first, as a decoder may hand out 24-bit samples in 32-bit ones. Where it
    // is 0, the codec's fixed size counts, which is 16 for PCM_S16LE.
    return codec.bits_per_raw_sample > 0 ? codec.bits_per_raw_sample : av_get_bits_per_sample(codec.codec_id);
}

double durationOf(AudioContainer& container, const AVStream& stream) {
    // Counting leaves the container at its end, so nothing may read packets from it afterwards.
    if (isLengthUnstated(container, stream))
        return static_cast<double>(countFrames(container, stream)) / stream.codecpar->sample_rate;
    return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
}

/// WAV and AIFF do not say how their texts are encoded, and older programs wrote Latin-1.
QString firstEntry(const AVFormatContext& format, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        // The first key that is present wins, even if its text is empty. With no flags, FFmpeg
        // ignores the case of the key.
        if (const AVDictionaryEntry* entry = av_dict_get(format.metadata, key, nullptr, 0))
            return decodeUtf8(entry->value).value_or(QString::fromLatin1(entry->value));
    }
    return {};
}

QString trackNumberOf(const AVFormatContext& format) {
    // The text may carry a total, as in "3/12". Only the part before the slash is tested, so an
    // MP4's "0/12" gives nothing, while "3/12" is returned whole.
    QString text = firstEntry(format, {"track", "track number"});
    // MP4 stores a number, not a text, and there 0 means none.
    if (isContainer(format, "mp4") && parseInt(text.section(u'/', 0, 0)).value_or(0) < 1)
        return {};
    return text;
}

QByteArray artworkOf(const AVFormatContext& format) {
    for (const AVStream* stream : std::span(format.streams, format.nb_streams)) {
        const AVPacket& picture = stream->attached_pic;
        // The constructor copies the bytes, which the result needs because the packet belongs to
        // the container and goes with it.
        if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) && picture.size > 0)
            return {reinterpret_cast<const char*>(picture.data), picture.size};
    }
    return {};
}

} // namespace

std::optional<AudioStreamFacts> probeAudioStream(const FilePath& path) {
    try {
        AudioContainer container(path);
        const AVStream& stream = container.findAudioStream();
        const AVCodecParameters& codec = *stream.codecpar;
        return AudioStreamFacts{
            .sampleRate = static_cast<double>(codec.sample_rate),
            .channelCount = codec.ch_layout.nb_channels,
            .bitDepth = bitDepthOf(codec),
            .duration = durationOf(container, stream),
            .isAppleLossless = codec.codec_id == AV_CODEC_ID_ALAC,
        };
    } catch (const AudioFileError&) {
        return std::nullopt;
    }
}

std::optional<AudioFileTags> probeAudioTags(const FilePath& path) {
    try {
        const AudioContainer container(path);
        const AVFormatContext& format = container.format();
        // FFmpeg unifies most keys, but passes on those of CAF and AIFF as they are.
        return AudioFileTags{
            .title = firstEntry(format, {"title"}),
            .artist = firstEntry(format, {"artist", "author"}),
            .album = firstEntry(format, {"album"}),
            .genre = firstEntry(format, {"genre"}),
            .year = firstEntry(format, {"date", "year", "recorded date"}),
            .trackNumber = trackNumberOf(format),
            .comments = firstEntry(format, {"comment", "comments"}),
            .artwork = artworkOf(format),
        };
    } catch (const AudioFileError&) {
        return std::nullopt;
    }
}

} // namespace ravo
