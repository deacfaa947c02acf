/*
 * Resamples and remixes decoded frames into the one format that the constructor fixes from the
 * stream's parameters. Each call to convert first lets adaptTo compare the frame with the input
 * that the resampler was built for, and rebuilds it only after a change. The output buffer is
 * reused from call to call.
 */
#include "Platform/AudioFile/SampleConverter.h"

#include "Platform/AudioFile/AudioContainer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

namespace ravo {

namespace {

// Any layout but a native one is replaced by FFmpeg's usual one for that number of channels: two
// of them become stereo, with mask 3. Where no usual layout exists, the mask stays 0 and only the
// count is known.
AudioFormat formatOf(int sampleRate, const AVChannelLayout& stated) {
    AVChannelLayout usual{};
    av_channel_layout_default(&usual, stated.nb_channels);
    const AVChannelLayout& layout = stated.order == AV_CHANNEL_ORDER_NATIVE ? stated : usual;
    return {
        .sampleRate = sampleRate,
        .channelCount = layout.nb_channels,
        .speakerMask = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0,
    };
}

// Without a mask the layout stays in unspecified order, which is what zero initialisation gives,
// and carries the count alone.
AVChannelLayout layoutOf(const AudioFormat& format) {
    AVChannelLayout layout{};
    layout.nb_channels = format.channelCount;
    if (format.speakerMask)
        av_channel_layout_from_mask(&layout, format.speakerMask);
    return layout;
}

} // namespace

void SampleConverter::Closer::operator()(SwrContext* context) const {
    swr_free(&context);
}

SampleConverter::SampleConverter(const AVCodecParameters& stream)
    : m_format(formatOf(stream.sample_rate, stream.ch_layout)) {
    if (m_format.channelCount > AudioFormat::maxChannelCount)
        throw AudioFileError::fromCode(AVERROR_INVALIDDATA);
}

void SampleConverter::adaptTo(const AVFrame& frame) {
    const AudioFormat input = formatOf(frame.sample_rate, frame.ch_layout);
    if (m_context && input == m_inputFormat && frame.format == m_inputSampleFormat)
        return;

    // As many channels under other names are passed on as they are, not mixed.
    AVChannelLayout inputLayout = layoutOf(input.channelCount == m_format.channelCount ? m_format : input);
    AVChannelLayout outputLayout = layoutOf(m_format);
    SwrContext* context = nullptr;
    int result = swr_alloc_set_opts2(&context, &outputLayout, AV_SAMPLE_FMT_FLT, m_format.sampleRate, &inputLayout,
        static_cast<AVSampleFormat>(frame.format), input.sampleRate, 0, nullptr);
    // Ownership is taken before the result is checked, so that a failure in swr_init frees the
    // context too.
    m_context.reset(context);
    if (result >= 0)
        result = swr_init(context);
    if (result < 0) {
        m_context.reset();
        throw AudioFileError::fromCode(result);
    }
    // Remembered only after success. After a failure the context is null, so the next frame tries
    // again.
    m_inputFormat = input;
    m_inputSampleFormat = frame.format;
}

std::span<const float> SampleConverter::convert(const AVFrame& frame) {
    adaptTo(frame);
    // This is an upper bound that includes what the resampler still holds. The number really
    // written comes from swr_convert and may be smaller, hence the shortened span at the end.
    int frames = swr_get_out_samples(m_context.get(), frame.nb_samples);
    if (frames > 0) {
        m_samples.resize(m_format.samplesIn(static_cast<std::size_t>(frames)));
        // Packed output has a single plane, so one pointer is enough for any number of channels.
        auto* output = reinterpret_cast<std::uint8_t*>(m_samples.data());
        frames = swr_convert(
            m_context.get(), &output, frames, const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    }
    if (frames < 0)
        throw AudioFileError::fromCode(frames);
    return std::span(m_samples).first(m_format.samplesIn(static_cast<std::size_t>(frames)));
}

} // namespace ravo
