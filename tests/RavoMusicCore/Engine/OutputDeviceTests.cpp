/*
 * Checks how a description of an audio output becomes the device record shown to the user: its
 * sample rates, its kind of connection and the values used where nothing is known. Most tests
 * build the record directly from made-up data, so no sound hardware is needed.
 */
#include "Platform/Audio/OutputDevices.h"
#include "RavoMusicCore/Engine/AudioDACInspectorService.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(OutputDevice, ListsSingleRatesAsTheyAreAndRangesAsStandardRates) {
    // The range from 88,200 to 192,000 becomes the four standard rates in it, and the separate
    // 96,000 is not listed twice. The range from 44,100.5 to 47,999.5 still gives 44,100 and
    // 48,000, half a hertz outside it, while a range narrower than a hertz keeps its odd lower
    // end. From 8000 to 32,000 only 16,000 comes out, which is also the current rate set below.
    const std::pair<std::vector<SampleRateRange>, std::vector<double>> cases[] = {
        {{{88200, 192000}, {44100, 44100}, {96000, 96000}}, {44100, 88200, 96000, 176400, 192000}},
        {{{44100.5, 47999.5}, {32000.25, 32000.5}}, {32000.25, 44100, 48000}},
        {{{8000, 32000}}, {16000}},
    };
    for (const auto& [ranges, rates] : cases) {
        const auto device = AudioDACDevice::from({.sampleRates = ranges, .currentSampleRate = 16000});
        EXPECT_EQ(device.supportedSampleRates, rates);
        EXPECT_EQ(device.supportsHiRes(), rates.back() > 48000);
        // A rate 5 Hz off still counts as supported, one 10 Hz off does not.
        EXPECT_TRUE(device.supportsSampleRate(rates.front() + 5));
        EXPECT_FALSE(device.supportsSampleRate(rates.front() + 10));
    }
}

TEST(OutputDevice, TellsTheTransportFromTheProperties) {
    // On the PCI bus only the profile name tells HDMI from the analog output.
    const std::pair<QHash<QString, QString>, const char*> cases[] = {
        {{{"device.api", "alsa"}, {"device.bus", "pci"}, {"device.profile.name", "analog-stereo"}}, "builtIn"},
        {{{"device.api", "alsa"}, {"device.bus", "pci"}, {"device.profile.name", "hdmi-stereo"}}, "hdmi"},
        {{{"device.api", "alsa"}, {"device.bus", "usb"}}, "usb"},
        {{{"device.api", "alsa"}, {"device.bus", "ieee1394"}}, "other"},
        {{{"device.api", "bluez5"}}, "bluetooth"},
        {{{"node.name", "raop_sink.kitchen"}}, "airPlay"},
        {{{"node.name", "effects"}}, "virtual"},
    };
    for (const auto& [properties, transport] : cases)
        EXPECT_EQ(rawValue(AudioDACDevice::from({.properties = properties}).transport), transport);
}

TEST(OutputDevice, WhatIsUnknownHasAFallback) {
    const AudioDACDevice expected{7, "7", "Audio Output", "", DACTransportKind::virtual_, 48000, {48000}, 2, 24};
    EXPECT_EQ(AudioDACDevice::from({.id = 7, .channelCount = 2}), expected);

    // Before any device is known, the setters return false and the signal path falls back to a
    // named output at 48,000 Hz.
    AudioDACInspectorService inspector;
    EXPECT_TRUE(inspector.listOutputDevices().empty());
    EXPECT_EQ(inspector.defaultOutputDeviceID(), 0);
    EXPECT_FALSE(inspector.setDefaultOutputDevice(7));
    EXPECT_FALSE(inspector.setNominalSampleRate(44100, 7));
    const SignalPathEvaluation path = inspector.evaluateSignalPath(nullptr, false, std::nullopt);
    EXPECT_EQ(path.dacName, "System Output");
    EXPECT_EQ(path.dacRateHz, 48000);
}

} // namespace
} // namespace ravo
