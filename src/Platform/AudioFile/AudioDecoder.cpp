#include "Platform/AudioFile/AudioDecoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace ravo {

namespace {

/// A lossy frame builds on those before it: MP3 at its lowest bit rates on more than twenty.
constexpr std::int64_t lossyWarmUpFrames = 32768;

void check(int result) {
    if (result < 0)
        throw AudioFileError::fromCode(result);
}

/// In a WAVE file FFmpeg finds a place by the average byte rate, which is right for plain samples only.
bool canJumpExactly(const AudioContainer& container, const AVStream& stream) {
    return !isLossy(stream) || container.format().iformat->name != std::string_view("wav");
}

} // namespace

void AudioDecoder::Closer::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void AudioDecoder::Closer::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

AudioDecoder::AudioDecoder(const FilePath& path)
    : m_container(path),
      m_stream(m_container.findAudioStream()),
      m_packet(makePacket()),
      m_frame(av_frame_alloc()),
      m_converter(*m_stream.codecpar) {
    openCodec();
    const int result = receiveFrame();
    if (result == AVERROR_EOF) {
        m_endCode = result;
        return;
    }
    check(result);

    m_length = measureContentLength(path, m_container, m_stream);
    m_originStamp = av_sat_add64(m_frame->pts == AV_NOPTS_VALUE ? 0 : m_frame->pts,
        av_rescale_q(m_length.delayFrames, {1, format().sampleRate}, m_stream.time_base));
    m_position = -m_length.delayFrames;
    takeFrame();
    discardUpTo(0);
}

void AudioDecoder::openCodec() {
    const AVCodec* codec = avcodec_find_decoder(m_stream.codecpar->codec_id);
    check(codec ? 0 : AVERROR_DECODER_NOT_FOUND);
    m_codec.reset(avcodec_alloc_context3(codec));
    check(m_codec && m_frame ? 0 : AVERROR(ENOMEM));
    check(avcodec_parameters_to_context(m_codec.get(), m_stream.codecpar));
    m_codec->pkt_timebase = m_stream.time_base;
    check(avcodec_open2(m_codec.get(), codec, nullptr));
}

int AudioDecoder::receiveFrame() {
    while (true) {
        int result = avcodec_receive_frame(m_codec.get(), m_frame.get());
        if (result == AVERROR(EAGAIN)) {
            result = av_read_frame(&m_container.format(), m_packet.get());
            if (result == AVERROR_EOF) {
                avcodec_send_packet(m_codec.get(), nullptr);
                continue;
            }
            if (result < 0)
                return result;
            if (m_packet->stream_index == m_stream.index) {
                if (!m_firstPacketStamp && m_packet->pts != AV_NOPTS_VALUE)
                    m_firstPacketStamp = m_packet->pts;
                result = avcodec_send_packet(m_codec.get(), m_packet.get());
            }
            av_packet_unref(m_packet.get());
            if (result == 0)
                continue;
        }
        // A bare run of frames often has stray tags or junk in it, and is made to be picked up again after them.
        if (result != AVERROR_INVALIDDATA || !isBareFrameRun(m_container))
            return result;
    }
}

void AudioDecoder::takeFrame() {
    m_pending = m_converter.convert(*m_frame);
    if (m_length.isFollowedByPadding) {
        const auto remaining = static_cast<std::size_t>(std::max<std::int64_t>(m_length.frames - m_position, 0));
        m_pending = m_pending.first(format().samplesIn(std::min(remaining, format().framesIn(m_pending.size()))));
    }
}

bool AudioDecoder::decodeNextFrame() {
    if (m_endCode == 0)
        m_endCode = receiveFrame();
    if (m_endCode == 0)
        takeFrame();
    else if (m_length.frames > 0 && m_position >= m_length.frames)
        m_endCode = AVERROR_EOF; // What follows the last frame, a misplaced tag for one, is no damage.
    return m_endCode == 0;
}

std::size_t AudioDecoder::read(std::span<float> samples) {
    samples = samples.first(format().samplesIn(format().framesIn(samples.size())));
    std::size_t filled = 0;
    while (filled < samples.size() && (!m_pending.empty() || decodeNextFrame())) {
        const std::size_t count = std::min(m_pending.size(), samples.size() - filled);
        std::copy_n(m_pending.data(), count, samples.data() + filled);
        m_pending = m_pending.subspan(count);
        m_position += static_cast<std::int64_t>(format().framesIn(count));
        filled += count;
    }
    if (filled == 0 && m_endCode != AVERROR_EOF)
        check(m_endCode);
    return format().framesIn(filled);
}

void AudioDecoder::seek(std::int64_t frame) {
    if (frame == m_position)
        return;

    // Where a jump fails or lands too late, decoding from the beginning still gets there.
    const std::int64_t warmUp = isLossy(m_stream) ? lossyWarmUpFrames : 0;
    const bool hasJumped = canJumpExactly(m_container, m_stream) && jumpBefore(frame - warmUp) && m_position <= frame;
    if (!hasJumped && !jumpBefore(0))
        throw AudioFileError::fromCode(AVERROR(ESPIPE));
    discardUpTo(frame);
}

void AudioDecoder::discardUpTo(std::int64_t frame) {
    while (m_position < frame && (!m_pending.empty() || decodeNextFrame())) {
        const auto count = std::min(format().framesIn(m_pending.size()), static_cast<std::size_t>(frame - m_position));
        m_pending = m_pending.subspan(format().samplesIn(count));
        m_position += static_cast<std::int64_t>(count);
    }
}

bool AudioDecoder::jumpBefore(std::int64_t frame) {
    const AVRational frameBase{1, format().sampleRate};
    const std::int64_t stamp = frame > 0
        ? av_sat_add64(m_originStamp, av_rescale_q(frame, frameBase, m_stream.time_base))
        : m_firstPacketStamp.value_or(0);
    if (av_seek_frame(&m_container.format(), m_stream.index, stamp, AVSEEK_FLAG_BACKWARD) < 0)
        return false;

    // Flushing would leave the AAC decoder with the window shape of the old place.
    openCodec();
    m_pending = {};
    m_endCode = receiveFrame();
    if (m_endCode != 0 || m_frame->pts == AV_NOPTS_VALUE)
        return false;
    m_position = av_rescale_q(av_sat_sub64(m_frame->pts, m_originStamp), m_stream.time_base, frameBase);
    if (m_position < -maxContentFrames || m_position > maxContentFrames) {
        m_position = 0;
        return false;
    }
    takeFrame();
    return true;
}

} // namespace ravo
