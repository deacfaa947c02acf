#pragma once

#include "Platform/AudioFile/AudioFormat.h"

#include <memory>
#include <span>
#include <vector>

struct AVCodecParameters;
struct AVFrame;
struct SwrContext;

namespace ravo {

/// Brings a stream's frames into one AudioFormat, also where the stream changes its own on the way.
/// One thread at a time.
class SampleConverter {
public:
    /// Throws AudioFileError for more channels than can be played.
    explicit SampleConverter(const AVCodecParameters& stream);

    const AudioFormat& format() const { return m_format; }

    /// The result is valid until the next call. Throws AudioFileError.
    std::span<const float> convert(const AVFrame& frame);

private:
    struct Closer {
        void operator()(SwrContext* context) const;
    };

    void adaptTo(const AVFrame& frame);

    AudioFormat m_format;
    AudioFormat m_inputFormat;
    int m_inputSampleFormat = -1;
    std::unique_ptr<SwrContext, Closer> m_context;
    std::vector<float> m_samples;
};

} // namespace ravo
