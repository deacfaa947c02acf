/*
 * Joins player, equalizer, volume and tap into the one source that the sink pulls from. The main
 * thread opens, rests and closes the stream, while render() runs on the sink's real-time thread.
 * The format is read there without a lock, so connect() closes the stream before it changes it.
 */
#include "Platform/Audio/AudioGraph.h"

namespace ravo {

AudioGraph::AudioGraph(std::unique_ptr<AudioSink> sink, const Equalizer::Bands& bandFrequenciesHz)
    : m_equalizer(bandFrequenciesHz), m_sink(std::move(sink)) {
    m_sink->onLost = [this] {
        close();
        if (onConfigurationChanged)
            onConfigurationChanged();
    };
}

AudioGraph::~AudioGraph() {
    close();
}

void AudioGraph::connect(const AudioFormat& format) {
    if (format == m_format)
        return;
    close();
    m_player.stop();
    m_format = format;
}

void AudioGraph::prepare() {
    if (!m_isOpen)
        m_sink->prepare();
}

void AudioGraph::start() {
    if (m_isOpen) {
        m_sink->setRunning(true);
        return;
    }
    // The equalizer must be ready before open(), which starts the pulling. If open() throws,
    // m_isOpen stays false and a later start() tries again.
    m_equalizer.prepare(m_format);
    m_sink->open(m_format, *this);
    m_isOpen = true;
}

void AudioGraph::pause() {
    if (m_isOpen)
        m_sink->setRunning(false);
}

void AudioGraph::close() {
    m_sink->close();
    m_isOpen = false;
}

void AudioGraph::render(std::span<float> samples, std::int64_t latencyFrames) noexcept {
    m_player.render(samples, m_format, latencyFrames);
    m_equalizer.process(samples);
    if (const float volume = m_volume; volume != 1) {
        for (float& sample : samples)
            sample *= volume;
    }
    m_tap.write(samples, m_format);
}

bool AudioGraph::hasBuffered(std::size_t frames) noexcept {
    return m_player.hasBuffered(frames);
}

} // namespace ravo
