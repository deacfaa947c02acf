/*
 * Describes an audio output by turning the raw properties of a device into typed fields, with a
 * default for what the device leaves out. The transport is guessed from property prefixes, and the
 * ranges of sample rates become a sorted list of single rates. The questions about rates are then
 * answered from that list, which is never empty.
 */
#include "RavoMusicCore/Engine/AudioDACDevice.h"

#include "Platform/Audio/OutputDevices.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Models/AudioTrack.h"

#include <set>

namespace ravo {

namespace {

using enum DACTransportKind;

constexpr DACTransportFacts transports[] = {
    {builtIn, "builtIn", "Built-in", "laptopcomputer"},
    {usb, "usb", "USB DAC", "cable.connector"},
    {bluetooth, "bluetooth", "Bluetooth", "headphones"},
    {airPlay, "airPlay", "AirPlay", "airplayaudio"},
    {thunderbolt, "thunderbolt", "Thunderbolt", "bolt.horizontal.fill"},
    {hdmi, "hdmi", "HDMI / DisplayPort", "display"},
    {virtual_, "virtual", "Virtual", "waveform.circle"},
    {aggregate, "aggregate", "Aggregate", "square.stack.3d.up"},
    {other, "other", "External", "hifispeaker.fill"},
};

struct TransportClue {
    const char* property;
    const char* valueStart;
    DACTransportKind transport;
};

/// The first that fits decides: an HDMI port sits on the PCI bus, as the built-in speakers do.
constexpr TransportClue transportClues[] = {
    {"device.bus", "usb", usb},
    {"device.bus", "bluetooth", bluetooth},
    {"device.api", "bluez", bluetooth},
    {"device.bus", "thunderbolt", thunderbolt},
    {"device.profile.name", "hdmi", hdmi},
    {"api.alsa.path", "hdmi", hdmi},
    {"device.form-factor", "internal", builtIn},
    {"device.bus", "pci", builtIn},
    {"device.bus-path", "platform", builtIn},
    {"node.name", "raop", airPlay},
    {"node.name", "combine", aggregate},
};

// Walks the clues in order and compares only the start of each value, without regard to case. A
// PCI device whose profile is hdmi-stereo is therefore HDMI, since that clue stands before the one
// for PCI. A missing property reads as empty and fits no clue.
DACTransportKind readTransportKind(const OutputDevice& output) {
    for (const TransportClue& clue : transportClues) {
        if (output.properties.value(clue.property).startsWith(QLatin1String(clue.valueStart), Qt::CaseInsensitive))
            return clue.transport;
    }
    // A device that names its API or bus but fits no clue is real hardware of another kind. One
    // that names neither is taken to exist only in software.
    return output.properties.contains("device.api") || output.properties.contains("device.bus") ? other : virtual_;
}

// Collects the rates in a set, which sorts them and drops those that several ranges have in
// common.
std::vector<double> readSupportedSampleRates(const OutputDevice& output, double fallback) {
    std::set<double> rates;
    for (const auto& [minimum, maximum] : output.sampleRates) {
        // A range narrower than 1 Hz stands for one rate, which is kept even if it is not a
        // standard one.
        if (std::abs(maximum - minimum) < 1) {
            rates.insert(minimum);
            continue;
        }
        for (const double rate : AudioDACDevice::standardSampleRates) {
            // The ends give way by 1 Hz, so a range that begins at 44100.5 still admits 44100.
            if (minimum - 1 <= rate && rate <= maximum + 1)
                rates.insert(rate);
        }
    }
    // A device that yields no rate is given the one it runs at, so the list has at least one
    // entry.
    if (rates.empty())
        return {fallback};
    return {rates.begin(), rates.end()};
}

} // namespace

std::span<const DACTransportFacts> enumTable(DACTransportKind) {
    return transports;
}

AudioDACDevice AudioDACDevice::from(const OutputDevice& output) {
    // A rate of zero means that none is known. The default is settled before the rates are read,
    // as it is also their fallback.
    const double nominalRate = output.currentSampleRate > 0 ? output.currentSampleRate : 48000;
    // The node's name serves as the lasting identifier, and the numeric ID steps in as text where
    // the name is empty.
    const auto nodeName = nonEmpty(output.properties.value("node.name"));
    return {
        .id = output.id,
        .uid = nodeName.value_or(formatText("{}", output.id)),
        .name = nonEmpty(output.properties.value("node.description")).value_or("Audio Output"),
        .manufacturer = output.properties.value("device.vendor.name"),
        .transport = readTransportKind(output),
        .nominalSampleRate = nominalRate,
        .supportedSampleRates = readSupportedSampleRates(output, nominalRate),
        .outputChannels = output.channelCount,
        .bitDepth = output.bitDepth > 0 ? output.bitDepth : 24,
        .isDefaultOutput = output.isDefault,
    };
}

bool AudioDACDevice::supportsHiRes() const {
    // One rate from 88200 Hz up is enough, so a device that ends at 48000 does not count.
    return std::ranges::any_of(supportedSampleRates, [](double rate) { return rate >= 88200; });
}

bool AudioDACDevice::supportsSampleRate(double rate) const {
    // Rates less than 10 Hz apart count as equal, which absorbs small deviations: 44109 matches
    // 44100, but 44110 does not.
    return std::ranges::any_of(
        supportedSampleRates, [rate](double supported) { return std::abs(supported - rate) < 10; });
}

QString AudioDACDevice::formattedNominalRate() const {
    return formatKHz(nominalSampleRate);
}

// Picks the first device marked as default, or the first of the list if none is marked. Only an
// empty list gives no device.
std::optional<AudioDACDevice> defaultDeviceAmong(const std::vector<AudioDACDevice>& devices) {
    if (devices.empty())
        return std::nullopt;
    const auto marked = std::ranges::find_if(devices, &AudioDACDevice::isDefaultOutput);
    return marked == devices.end() ? devices.front() : *marked;
}

} // namespace ravo
