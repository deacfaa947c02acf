// The view model's output device, equalizer and visualizer settings.

#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

#include <thread>

namespace ravo {
namespace {

using Devices = std::vector<AudioDACDevice>;

/// The sound server takes a moment to carry out a change, and the listing should show it.
template <typename Condition>
Devices devicesOnce(Condition showsChange, const std::stop_token& stop) {
    // There is no pause after the last attempt, so 40 attempts make 39 pauses of 25 ms: about 975
    // ms, plus the time the listings take. The last listing is returned even if the change does
    // not show in it.
    constexpr int attempts = 40;
    for (int attempt = 1;; ++attempt) {
        Devices devices = AudioDACInspectorService::listOutputDevices();
        // Tested after listing, so that a stop requested before the first attempt still yields one
        // listing.
        if (attempt == attempts || stop.stop_requested() || std::ranges::any_of(devices, showsChange))
            return devices;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

} // namespace

SignalPathEvaluation MusicStudioViewModel::signalPath() const {
    // With no active device known, the path is evaluated for 48 kHz and 24 bits. The track is
    // passed as a plain pointer, null when nothing is current.
    const AudioDACDevice device = activeOutputDevice().value_or(
        AudioDACDevice{.name = "System Output", .nominalSampleRate = 48'000, .bitDepth = 24});
    return SignalPathEvaluation::evaluate(
        currentTrack().get(), device.name, device.nominalSampleRate, device.bitDepth, config().eqConfig.isEnabled);
}

void MusicStudioViewModel::refreshDACDevices() {
    m_dacRefreshTask = Task::run(&AudioDACInspectorService::listOutputDevices,
        [this](Devices devices) { m_outputDevices.set(std::move(devices)); });
}

// Switches the system output in a job. Nullopt means that the switch was refused; once it is
// accepted it counts as done, even if the listings do not show it before the attempts run out.
void MusicStudioViewModel::selectOutputDAC(const AudioDACDevice& device) {
    const auto select = [id = device.id](const std::stop_token& stop) -> std::optional<Devices> {
        if (!AudioDACInspectorService::setDefaultOutputDevice(id))
            return std::nullopt;
        return devicesOnce(
            [id](const AudioDACDevice& listed) { return listed.id == id && listed.isDefaultOutput; }, stop);
    };
    m_changingJobs.add(Task::run(select, [this, device](const std::optional<Devices>& devices) {
        if (!devices) {
            showToast(ravoText("Could not switch system audio output.", "Sistem ses çıkışı değiştirilemedi."), true);
            return;
        }
        // Stored only after the switch was accepted, so a refused device does not become the
        // preferred one. The setting keeps the uid, while the switch itself goes by id.
        changeConfig(Save::Now, [&](MusicAppConfig& settings) { settings.preferredOutputDeviceUID = device.uid; });
        m_outputDevices.set(*devices);
        showToast(ravoFormat(
            "Output switched to {} ({})", "Çıkış değiştirildi: {} ({})", device.name, device.formattedNominalRate()));
    }));
}

void MusicStudioViewModel::matchDACSampleRateToCurrentTrack() {
    const auto device = activeOutputDevice();
    if (!currentTrack() || !device)
        return;
    const double rate = currentTrack()->sampleRate;
    // Asked before any job starts, so an unsupported rate gets a message of its own and the device
    // is left as it is.
    if (!device->supportsSampleRate(rate)) {
        showToast(ravoFormat("{} does not advertise {} hardware mode.", "{} donanımı {} hızını desteklemiyor.",
                      device->name, formatKHz(rate)),
            true);
        return;
    }
    // Rate and device id are copied into the job, so a change of track meanwhile alters neither
    // the rate that is set nor the one named in the toast.
    const auto match = [inspector = m_dacInspector, rate, id = device->id](const std::stop_token& stop) {
        const bool isSet = inspector->setNominalSampleRate(rate, id);
        // After a refusal there is no change to wait for: !isSet makes the first listed device
        // meet the condition, and the loop ends without using up its attempts. The listing is
        // still handed back, so the device list is refreshed either way.
        return std::pair(isSet,
            devicesOnce(
                [=](const AudioDACDevice& listed) { return !isSet || listed.nominalSampleRate == rate; }, stop));
    };
    m_changingJobs.add(Task::run(match, [this, rate](const std::pair<bool, Devices>& outcome) {
        m_outputDevices.set(outcome.second);
        if (outcome.first)
            showToast(ravoFormat("DAC locked to {} for Bit-Perfect playback!",
                "Bit-Perfect oynatma için DAC {} hızına kilitlendi!", formatKHz(rate)));
        else
            showToast(ravoText("DAC refused sample rate change.", "DAC örnekleme hızı değişimini reddetti."), true);
    }));
}

void MusicStudioViewModel::setEQEnabled(bool isEnabled) {
    if (isEnabled != config().eqConfig.isEnabled)
        changeConfig(Save::Now, [=](MusicAppConfig& settings) { settings.eqConfig.isEnabled = isEnabled; });
}

void MusicStudioViewModel::applyEQPreset(EQPreset preset) {
    changeConfig(Save::Now, [=](MusicAppConfig& settings) {
        settings.eqConfig.apply(preset);
        // Any preset but flat turns the equalizer on. Flat leaves the switch as it was, because |=
        // with false changes nothing.
        settings.eqConfig.isEnabled |= preset != EQPreset::flat;
    });
}

// Setting a band also turns the equalizer on, whereas setEQPreamp leaves the switch alone. Both
// save with Save::Soon, unlike the presets and the switch, which save with Save::Now.
void MusicStudioViewModel::setEQBand(int index, float gainDB) {
    changeConfig(Save::Soon, [=](MusicAppConfig& settings) {
        settings.eqConfig.setBand(index, gainDB);
        settings.eqConfig.isEnabled = true;
    });
}

void MusicStudioViewModel::setEQPreamp(float gainDB) {
    changeConfig(Save::Soon,
        [=](MusicAppConfig& settings) { settings.eqConfig.preampDB = EQConfiguration::clampedGain(gainDB); });
}

void MusicStudioViewModel::setVisualizerStyle(SpectrumVisualizerStyle style) {
    if (style != config().visualizerStyle)
        changeConfig(Save::Now, [=](MusicAppConfig& settings) { settings.visualizerStyle = style; });
}

void MusicStudioViewModel::cycleVisualizerStyle() {
    setVisualizerStyle(nextCase(config().visualizerStyle));
    // Reads the style back from the settings, so the toast names the new one: changeConfig has
    // already applied it.
    showToast(ravoFormat("Visualizer: {}", "Gösterge Stili: {}", rowOf(config().visualizerStyle).localizedName()));
}

} // namespace ravo
