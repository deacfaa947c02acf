/*
 * Looks up output devices afresh on each call and passes on changes of the default device and the
 * sample rate. The default-device lookups go through listOutputDevices(), so they see only outputs
 * with at least one channel. Between calls only m_rateChange is remembered: setNominalSampleRate()
 * records it and restoreSampleRate() undoes it, both under m_mutex.
 */
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"

#include "Platform/Audio/OutputDevices.h"
#include "Platform/Base/Numbers.h"

namespace ravo {

std::vector<AudioDACDevice> AudioDACInspectorService::listOutputDevices() {
    std::vector<AudioDACDevice> devices;
    for (const OutputDevice& output : listOutputs()) {
        if (output.channelCount > 0)
            devices.push_back(AudioDACDevice::from(output));
    }
    return devices;
}

SoundServerState AudioDACInspectorService::soundServerState() {
    return ravo::soundServerState();
}

std::uint32_t AudioDACInspectorService::defaultOutputDeviceID() {
    const auto device = activeDefaultOutputDevice();
    // The lookup falls back to the first device when none is marked as the default, so the mark is
    // checked again before its id is returned.
    return device && device->isDefaultOutput ? device->id : 0;
}

std::optional<AudioDACDevice> AudioDACInspectorService::activeDefaultOutputDevice() {
    return defaultDeviceAmong(listOutputDevices());
}

bool AudioDACInspectorService::setDefaultOutputDevice(std::uint32_t id) {
    return setDefaultOutput(id);
}

bool AudioDACInspectorService::setNominalSampleRate(double rate, std::uint32_t id) {
    const int wanted = saturatingCast<int>(std::round(rate));
    const auto outputs = listOutputs();
    if (wanted <= 0 || std::ranges::count(outputs, id, &OutputDevice::id) == 0)
        return false;

    const std::scoped_lock lock(m_mutex);
    const auto current = forcedSampleRate();
    if (!current || !forceSampleRate(wanted))
        return false;
    // While our own rate is still in force, the first `before` is kept: going from 44100 to 96000
    // and then to 192000 still restores 44100.
    const bool isOurs = m_rateChange && m_rateChange->after == *current;
    m_rateChange = RateChange{.before = isOurs ? m_rateChange->before : *current, .after = wanted};
    return true;
}

void AudioDACInspectorService::restoreSampleRate() {
    const std::scoped_lock lock(m_mutex);
    // Taking the record out first makes a second call, such as the destructor's, do nothing.
    const auto change = std::exchange(m_rateChange, std::nullopt);
    if (change && forcedSampleRate() == change->after)
        forceSampleRate(change->before);
}

SignalPathEvaluation AudioDACInspectorService::evaluateSignalPath(
    const AudioTrack* track, bool eqEnabled, std::optional<AudioDACDevice> outputDevice) {
    const AudioDACDevice standIn{.name = "System Output", .nominalSampleRate = 48000, .bitDepth = 24};
    const AudioDACDevice device = outputDevice ? *outputDevice : activeDefaultOutputDevice().value_or(standIn);
    return SignalPathEvaluation::evaluate(track, device.name, device.nominalSampleRate, device.bitDepth, eqEnabled);
}

} // namespace ravo
