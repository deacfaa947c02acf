#pragma once

#include "Platform/AudioFile/AudioFormat.h"
#include "support/core/Testing.h"

#include <QStringList>

#include <span>

namespace ravo {

/// Samples whose every value a test knows.
struct TestSound {
    AudioFormat format;
    int bitDepth = 16;
    /// Interleaved.
    std::vector<float> samples;

    /// The same on every run, different in every channel, and never 0.
    static TestSound noise(std::size_t frames, AudioFormat format = {}, int bitDepth = 16);
    static TestSound sine(double frequencyHz, double amplitude, std::size_t frames, AudioFormat format = {});

    std::size_t frameCount() const { return format.framesIn(samples.size()); }
    TestSound slice(std::size_t firstFrame, std::size_t endFrame = SIZE_MAX) const;

    /// Encodes by the extension. `options` are ffmpeg's for the output.
    FilePath write(const FilePath& path, const QStringList& options = {}) const;
};

float peakOf(std::span<const float> samples);

/// Whether `played` is `expected`, sample for sample, and after that nothing but silence.
testing::AssertionResult playsExactly(std::span<const float> played, std::span<const float> expected);

} // namespace ravo
