#pragma once

#include "Platform/AudioFile/AudioContainer.h"
#include "Platform/AudioFile/AudioFormat.h"
#include "Platform/AudioFile/ContentLength.h"
#include "Platform/AudioFile/SampleConverter.h"

#include <optional>

struct AVCodecContext;

namespace ravo {

/// Decodes a file to interleaved floats, without the encoder's delay and padding.
/// One thread at a time may read and seek; the format and the length never change and are for any thread.
class AudioDecoder {
public:
    /// Throws AudioFileError.
    explicit AudioDecoder(const FilePath& path);

    const AudioFormat& format() const { return m_converter.format(); }
    /// The length to expect. A damaged file delivers less.
    std::int64_t frameCount() const { return m_length.frames; }

    /// Fills `samples` and returns the number of frames, which falls short only at the end. Where the file is
    /// damaged, one call returns what precedes the damage and the next throws AudioFileError.
    std::size_t read(std::span<float> samples);

    /// Makes `frame` the next one read, exactly. Throws AudioFileError.
    void seek(std::int64_t frame);

private:
    struct Closer {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
    };

    void openCodec();
    int receiveFrame();
    bool decodeNextFrame();
    void takeFrame();
    void discardUpTo(std::int64_t frame);
    bool jumpBefore(std::int64_t frame);

    AudioContainer m_container;
    AVStream& m_stream;
    std::unique_ptr<AVCodecContext, Closer> m_codec;
    PacketPointer m_packet;
    std::unique_ptr<AVFrame, Closer> m_frame;
    SampleConverter m_converter;
    ContentLength m_length;

    /// The time stamps of the first packet and of the first frame of content.
    std::optional<std::int64_t> m_firstPacketStamp;
    std::int64_t m_originStamp = 0;

    /// Decoded and not yet read, starting at frame `m_position`.
    std::span<const float> m_pending;
    std::int64_t m_position = 0;
    /// What ended decoding: the end of the file, or damage. 0 until then.
    int m_endCode = 0;
};

} // namespace ravo
