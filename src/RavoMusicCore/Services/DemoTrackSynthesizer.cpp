/*
 * Renders a stereo track from sine waves and saves it as a WAV file with its lyrics beside it.
 * generateSampleHiResWAV hands writeWave to replaceFile; writeWave puts out the header and then
 * the frames, buffer by buffer, each computed by frameAt from its time alone. The header announces
 * sizes derived from the same constants that bound the sample loop, so the two have to change
 * together.
 */
#include "RavoMusicCore/Services/DemoTrackSynthesizer.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"

#include <numbers>

namespace ravo::DemoTrackSynthesizer {
namespace {

constexpr const char* fileName = "01 - Quenlo Acoustic Lab - Deep Emerald Nocturne (96kHz 24-bit).wav";

// The stamps after the first fall on the starts of the later sections, at 3.5, 7 and 10.5 seconds,
// so they have to move with `sectionSeconds`.
constexpr const char* lyrics =
    "[ti:Deep Emerald Nocturne (96kHz 24-bit)]\n"
    "[ar:Quenlo Acoustic Lab]\n"
    "[al:RavoMusic Hi-Res Reference]\n"
    "[00:00.20]RavoMusic Hi-Res Lossless Reference Signal · 96 kHz / 24-bit Stereo\n"
    "[00:03.50]Warm low-end harmonics sweep across the 32-band FFT analyzer\n"
    "[00:07.00]Try toggling the 10-Band Parametric EQ presets or switching your PipeWire DAC\n"
    "[00:10.50]Deep Emerald Nocturne fading smoothly to silence — ready for your music library";

constexpr int sampleRate = 96'000;
constexpr int channelCount = 2;
constexpr int bytesPerSample = 3;
constexpr int seconds = 14;
constexpr int frameCount = seconds * sampleRate;
constexpr int framesPerBuffer = 8192;
constexpr double sectionSeconds = 3.5;
constexpr double twoPi = 2 * std::numbers::pi;

/// The partials of each section, in hertz.
constexpr std::array<std::array<double, 7>, 4> chords{{
    {65.41, 130.81, 196.0, 246.94, 329.63, 493.88, 987.77},
    {55.0, 110.0, 164.81, 220.0, 261.63, 392.0, 783.99},
    {87.31, 174.61, 220.0, 261.63, 329.63, 523.25, 1046.5},
    {98.0, 146.83, 196.0, 246.94, 329.63, 587.33, 1174.66},
}};

/// Fades the whole track in and out, and dips to silence between the chords.
float gainAt(double time, double timeInSection) {
    const auto ramp = [](double elapsed, double length) { return std::min(elapsed / length, 1.0); };
    // At 3.6 seconds the second section is 0.1 seconds old, so only its fade-in is below 1 and the
    // gain is 0.1 / 0.35 * 0.72, about 0.21.
    return float(ramp(time, 0.5) * ramp(seconds - time, 0.8) * ramp(timeInSection, 0.35)
        * ramp(sectionSeconds - timeInSection, 0.35) * 0.72);
}

std::array<float, channelCount> frameAt(double time) {
    const int section = std::min(int(time / sectionSeconds), int(chords.size()) - 1);
    double left = 0;
    double right = 0;
    for (int partial = 0; const double frequency : chords[section]) {
        const double amplitude = 0.2 / (partial + 1);
        const double tremolo = 0.75 + 0.25 * std::sin(time * ((0.4 + 0.17 * partial) * twoPi));
        // The count goes up here, once amplitude and tremolo have used it. The right channel is
        // shifted by 0.12 percent, up and down in turn, so that the two sides differ.
        const double detune = partial++ % 2 == 0 ? 1.0012 : 0.9988;
        left += amplitude * std::sin(time * (frequency * twoPi)) * tremolo;
        right += amplitude * std::sin(time * (frequency * detune * twoPi)) * tremolo;
    }
    // The decay restarts every half second. 55 Hz makes 27.5 cycles in that time, so the sine is
    // at zero whenever the level jumps back up.
    const double bass = std::sin(time * (55 * twoPi)) * std::exp(-6.5 * (2 * time - std::trunc(2 * time))) * 0.22;
    const float gain = gainAt(time, time - sectionSeconds * section);
    // The partials add up to at most 0.52 and the bass to 0.22; times 0.72 that is about 0.53,
    // well inside full scale.
    return {gain * float(bass + left), gain * float(bass + right)};
}

void appendLittleEndian(QByteArray& bytes, std::int64_t value, int size) {
    // Lowest byte first. Negative samples come out in two's complement: -2 in three bytes is FE FF
    // FF.
    for (int index = 0; index < size; ++index)
        bytes += char(value >> 8 * index);
}

QByteArray waveHeader() {
    constexpr int frameSize = channelCount * bytesPerSample;
    constexpr int dataSize = frameCount * frameSize;
    constexpr int linearPcm = 1;
    QByteArray header;
    // Counts what follows this field: 36 more header bytes and 1,344,000 frames * 6 = 8,064,000
    // bytes of samples.
    appendLittleEndian(header.append("RIFF"), 36 + dataSize, 4);
    appendLittleEndian(header.append("WAVEfmt "), 16, 4);
    appendLittleEndian(header, linearPcm, 2);
    appendLittleEndian(header, channelCount, 2);
    appendLittleEndian(header, sampleRate, 4);
    appendLittleEndian(header, sampleRate * frameSize, 4);
    appendLittleEndian(header, frameSize, 2);
    appendLittleEndian(header, bytesPerSample * 8, 2);
    appendLittleEndian(header.append("data"), dataSize, 4);
    return header;
}

void writeWave(File& file) {
    constexpr float fullScale = 1 << 23;
    file.write(waveHeader());
    for (int start = 0; start < frameCount; start += framesPerBuffer) {
        QByteArray buffer;
        for (int frame = start; frame < std::min(start + framesPerBuffer, frameCount); ++frame) {
            for (const float sample : frameAt(double(frame) / sampleRate))
                appendLittleEndian(buffer, std::lround(sample * fullScale), bytesPerSample);
        }
        file.write(buffer);
    }
}

} // namespace

FilePath generateSampleHiResWAV(const FilePath& folder) {
    createDirectories(folder);
    FilePath path = folder / fileName;
    replaceFile(path, writeWave);
    try {
        replaceFile(path.withoutExtension().appending(".lrc"), QByteArrayView(lyrics));
    } catch (const FileError&) {
        // The track plays without its lyrics.
    }
    return path;
}

} // namespace ravo::DemoTrackSynthesizer
