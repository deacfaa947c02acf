#pragma once

#include "Platform/Base/EnumNames.h"

#include <array>

// An output device as a value. Any thread.

namespace ravo {

struct OutputDevice;

enum class DACTransportKind { builtIn, usb, bluetooth, airPlay, thunderbolt, hdmi, virtual_, aggregate, other };

/// Reach it with `rowOf(transport)`. The labels are not translated.
struct DACTransportFacts {
    DACTransportKind value;
    const char* rawValue;
    const char* label;
    const char* symbolName;
};

std::span<const DACTransportFacts> enumTable(DACTransportKind);

struct AudioDACDevice {
    /// The rates listed for a device that takes any within a range.
    static constexpr std::array<double, 8> standardSampleRates = {
        44100, 48000, 88200, 96000, 176400, 192000, 352800, 384000};

    /// Valid for as long as the device and the sound server stay; `uid` lasts.
    std::uint32_t id = 0;
    QString uid;
    QString name;
    QString manufacturer;
    DACTransportKind transport = DACTransportKind::other;
    double nominalSampleRate = 0;
    /// Ascending.
    std::vector<double> supportedSampleRates;
    int outputChannels = 0;
    int bitDepth = 0;
    bool isDefaultOutput = false;

    /// Fills in what the sound server leaves unsaid.
    static AudioDACDevice from(const OutputDevice& output);

    bool supportsHiRes() const;
    bool supportsSampleRate(double rate) const;
    /// "44.1 kHz".
    QString formattedNominalRate() const;

    bool operator==(const AudioDACDevice&) const = default;
};

/// The device marked as the default, or else the first.
std::optional<AudioDACDevice> defaultDeviceAmong(const std::vector<AudioDACDevice>& devices);

} // namespace ravo
