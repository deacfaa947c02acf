#include "Platform/Audio/RealFFT.h"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/tx.h>
}

#include <cmath>

namespace ravo {

struct RealFFT::Plan {
    ~Plan() {
        av_tx_uninit(&context);
        av_free(input);
        av_free(output);
    }

    AVTXContext* context = nullptr;
    av_tx_fn transform = nullptr;
    // From FFmpeg's allocator, which aligns them for its vector code.
    AVComplexFloat* input = nullptr;
    AVComplexFloat* output = nullptr;
};

RealFFT::RealFFT(std::size_t size) : m_plan(std::make_unique<Plan>()) {
    const float scale = 1;
    m_plan->input = static_cast<AVComplexFloat*>(av_calloc(size, sizeof(AVComplexFloat)));
    m_plan->output = static_cast<AVComplexFloat*>(av_calloc(size, sizeof(AVComplexFloat)));
    if (!m_plan->input || !m_plan->output
        || av_tx_init(&m_plan->context, &m_plan->transform, AV_TX_FLOAT_FFT, 0, static_cast<int>(size), &scale, 0) < 0)
        throw std::bad_alloc();
}

RealFFT::~RealFFT() = default;

void RealFFT::magnitudes(std::span<const float> samples, std::span<float> result) {
    for (std::size_t index = 0; index < samples.size(); ++index)
        m_plan->input[index] = {.re = samples[index], .im = 0};
    m_plan->transform(m_plan->context, m_plan->output, m_plan->input, sizeof(AVComplexFloat));
    for (std::size_t bin = 0; bin < result.size(); ++bin) {
        const AVComplexFloat value = m_plan->output[bin];
        result[bin] = std::sqrt(value.re * value.re + value.im * value.im);
    }
}

} // namespace ravo
