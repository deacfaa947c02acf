#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>

namespace ravo {

/// A fixed queue of samples between one writing and one reading thread. Neither side locks or allocates.
class SampleRing {
public:
    explicit SampleRing(std::size_t capacity)
        : m_samples(std::make_unique_for_overwrite<float[]>(capacity)), m_capacity(capacity) {}

    std::size_t readable() const { return m_written.load() - m_read.load(); }
    std::size_t writable() const { return m_capacity - readable(); }

    /// Appends as many samples as fit and returns their number.
    std::size_t write(std::span<const float> samples) {
        const std::size_t count = std::min(samples.size(), writable());
        const std::size_t start = m_written.load() % m_capacity;
        const std::size_t beforeWrap = std::min(count, m_capacity - start);
        std::copy_n(samples.data(), beforeWrap, m_samples.get() + start);
        std::copy_n(samples.data() + beforeWrap, count - beforeWrap, m_samples.get());
        m_written += count;
        return count;
    }

    /// Takes as many samples as there are, up to the size of `samples`, and returns their number.
    std::size_t read(std::span<float> samples) {
        const std::size_t count = std::min(samples.size(), readable());
        const std::size_t start = m_read.load() % m_capacity;
        const std::size_t beforeWrap = std::min(count, m_capacity - start);
        std::copy_n(m_samples.get() + start, beforeWrap, samples.data());
        std::copy_n(m_samples.get(), count - beforeWrap, samples.data() + beforeWrap);
        m_read += count;
        return count;
    }

    /// Drops everything written so far. Counts as reading.
    void discard() { m_read = m_written.load(); }

private:
    std::unique_ptr<float[]> m_samples;
    std::size_t m_capacity;
    std::atomic<std::size_t> m_written = 0;
    std::atomic<std::size_t> m_read = 0;
};

} // namespace ravo
