#pragma once

#include <memory>
#include <span>

namespace ravo {

/// The discrete Fourier transform of real samples, at one size. One thread at a time.
class RealFFT {
public:
    /// `size` is a power of two. Throws std::bad_alloc.
    explicit RealFFT(std::size_t size);
    ~RealFFT();

    /// Writes |X[k]| of the unnormalised transform of `size` samples, for the first `size / 2` bins.
    void magnitudes(std::span<const float> samples, std::span<float> result);

private:
    struct Plan;
    std::unique_ptr<Plan> m_plan;
};

} // namespace ravo
