/*
 * Answers each call from a fresh PipeWireSnapshot, so no state lasts from one call to the next.
 * The public functions hand a lambda to withServer(), which builds the snapshot and turns an
 * AudioOutputError into an empty result. A listing sends each sink through describe(), which joins
 * the sink's own data with its card's properties and with the server's "settings" and "default"
 * stores. The two setters write to these stores.
 */
#include "Platform/Audio/OutputDevices.h"

#include "Platform/Audio/AudioSink.h"
#include "Platform/Audio/PipeWireSnapshot.h"
#include "Platform/Base/Json.h"
#include "Platform/Base/Text.h"

#include <algorithm>
#include <utility>

namespace ravo {

namespace {

using Kind = PipeWireSnapshot::Kind;

/// What `ask` makes of the server, or an empty value when there is none.
template <typename Ask>
auto withServer(Ask ask) -> std::invoke_result_t<Ask, PipeWireSnapshot&> {
    try {
        PipeWireSnapshot server;
        return ask(server);
    } catch (const AudioOutputError&) {
        // For soundServerState() the empty value is `absent`, because that is the first enumerator
        // and so counts as 0. It has to stay first.
        return {};
    }
}

/// 0 for a setting that is missing or is no whole number of the int range.
int rateSetting(const PipeWireSnapshot& server, const char* key) {
    const auto rate = parseInt(server.entry("settings", key));
    return rate && std::in_range<int>(*rate) ? static_cast<int>(*rate) : 0;
}

int forcedRateOf(const PipeWireSnapshot& server) {
    return rateSetting(server, "clock.force-rate");
}

bool covers(const std::vector<SampleRateRange>& ranges, double rate) {
    return std::ranges::any_of(
        ranges, [rate](const SampleRateRange& range) { return range.minimum <= rate && rate <= range.maximum; });
}

/// A forced rate counts before the device has followed it, and an idle device has no format of its own.
double currentRate(
    const PipeWireSnapshot& server, const PipeWireSnapshot::Object& sink, const std::vector<SampleRateRange>& offered) {
    // A forced rate that the device does not offer is passed over: with 44100 to 96000 on offer, a
    // forced 192000 leaves the decision to the lines below.
    if (const int forced = forcedRateOf(server); forced > 0 && covers(offered, forced))
        return forced;
    if (sink.activeFormat)
        return sink.activeFormat->sampleRate;
    const int usual = rateSetting(server, "clock.rate");
    // With nothing on offer there is nothing to check the server's rate against, so it stands. A
    // server at 48000 and an idle device that takes only 44100 give 44100.
    return sink.offeredFormats.empty() || covers(offered, usual) ? usual : sink.offeredFormats.front().sampleRate;
}

OutputDevice describe(const PipeWireSnapshot& server, const PipeWireSnapshot::Object& sink) {
    OutputDevice device{.id = sink.id};
    if (const auto* card = server.find(Kind::card, sink.properties.value(PW_KEY_DEVICE_ID).toUInt()))
        device.properties = card->properties;
    // Inserted second, because QHash::insert() replaces the values of keys that both sides have.
    device.properties.insert(sink.properties);

    for (const PipeWireFormat& format : sink.offeredFormats)
        device.sampleRates.insert(device.sampleRates.end(), format.sampleRates.begin(), format.sampleRates.end());
    // Needs the ranges gathered above, against which the server's rates are checked.
    device.currentSampleRate = currentRate(server, sink, device.sampleRates);

    const PipeWireFormat preferred = sink.offeredFormats.empty() ? PipeWireFormat() : sink.offeredFormats.front();
    const PipeWireFormat format = sink.activeFormat.value_or(preferred);
    device.channelCount = format.channelCount;
    device.bitDepth = format.bitDepth;

    // The store names the default by node name in a JSON object, not by id. If the entry is
    // missing or unreadable, no device is marked.
    const auto defaultSink = Json::parse(server.entry("default", "default.audio.sink").toUtf8());
    device.isDefault = defaultSink && (*defaultSink)["name"].text() == sink.properties.value(PW_KEY_NODE_NAME);
    return device;
}

} // namespace

std::vector<OutputDevice> listOutputs() {
    return withServer([](const PipeWireSnapshot& server) {
        std::vector<OutputDevice> devices;
        for (const auto& object : server.objects()) {
            if (object.kind == Kind::sink)
                devices.push_back(describe(server, object));
        }
        return devices;
    });
}

SoundServerState soundServerState() {
    return withServer([](const PipeWireSnapshot& server) {
        return server.hasStore("default") ? SoundServerState::ready : SoundServerState::withoutSessionManager;
    });
}

bool setDefaultOutput(std::uint32_t id) {
    return withServer([id](PipeWireSnapshot& server) {
        const auto* sink = server.find(Kind::sink, id);
        if (!sink)
            return false;
        // This is the user's wish. The session manager takes it up and publishes the default in
        // effect under the other key, the one that describe() reads.
        const Json choice = Json::Object{{"name", sink->properties.value(PW_KEY_NODE_NAME)}};
        return server.setEntry("default", "default.configured.audio.sink", "Spa:String:JSON", choice.encoded());
    });
}

std::optional<int> forcedSampleRate() {
    // Wrapped here so that 0, for no forced rate, stays distinct from having no server.
    return withServer([](const PipeWireSnapshot& server) { return std::optional(forcedRateOf(server)); });
}

bool forceSampleRate(int rate) {
    return withServer([rate](PipeWireSnapshot& server) {
        // A rate of 0 lets the server choose again.
        return server.setEntry("settings", "clock.force-rate", nullptr, QByteArray::number(rate));
    });
}

} // namespace ravo
