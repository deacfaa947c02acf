#include "Platform/AudioFile/AudioContainer.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <span>

extern "C" {
#include <libavformat/avformat.h>
}

namespace ravo {

namespace {

constexpr const char* supportedDemuxers = "flac,mp3,mov,wav,aiff,aac,caf";

void silenceLog() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

/// Opening a FIFO or a device could block for ever.
void requireRegularFile(const FilePath& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        throw AudioFileError::fromCode(AVERROR(errno));
    if (!S_ISREG(status.st_mode))
        throw AudioFileError::fromCode(S_ISDIR(status.st_mode) ? AVERROR(EISDIR) : AVERROR_INVALIDDATA);
}

} // namespace

AudioFileError AudioFileError::fromCode(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return AudioFileError(QString::fromUtf8(text.data()));
}

void PacketDeleter::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

PacketPointer makePacket() {
    PacketPointer packet(av_packet_alloc());
    if (!packet)
        throw AudioFileError::fromCode(AVERROR(ENOMEM));
    return packet;
}

void AudioContainer::Closer::operator()(AVFormatContext* format) const {
    avformat_close_input(&format);
}

AudioContainer::AudioContainer(const FilePath& path, EditList editList) {
    silenceLog();
    requireRegularFile(path);

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", supportedDemuxers, 0);
    if (editList == EditList::ignored)
        av_dict_set(&options, "ignore_editlist", "1", 0);

    // The prefix keeps a name such as "concat:a|b" from being read as a protocol.
    const std::string url = std::string("file:") + path.c_str();
    AVFormatContext* format = nullptr;
    const int result = avformat_open_input(&format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0)
        throw AudioFileError::fromCode(result == AVERROR(EINVAL) ? AVERROR_INVALIDDATA : result);
    m_format.reset(format);
}

AVStream& AudioContainer::findAudioStream() {
    AVStream* audio = nullptr;
    for (AVStream* stream : std::span(m_format->streams, m_format->nb_streams)) {
        if (!audio && stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            audio = stream;
            continue;
        }
        // As plain data a cover is not decoded just to learn its size.
        stream->discard = AVDISCARD_ALL;
        stream->codecpar->codec_type = AVMEDIA_TYPE_DATA;
        stream->codecpar->codec_id = AV_CODEC_ID_NONE;
    }
    if (!audio)
        throw AudioFileError::fromCode(AVERROR_STREAM_NOT_FOUND);

    if (const int result = avformat_find_stream_info(m_format.get(), nullptr); result < 0)
        throw AudioFileError::fromCode(result);
    if (audio->codecpar->sample_rate <= 0 || audio->codecpar->ch_layout.nb_channels <= 0)
        throw AudioFileError::fromCode(AVERROR_INVALIDDATA);
    return *audio;
}

} // namespace ravo
