/*
 * Turns one format parameter of a node into plain numbers. readPipeWireFormat() first makes sure
 * that it describes raw audio, then has readChoice() look up each property. A Choice only views
 * the values inside the parameter, which must therefore outlive it, while the finished
 * PipeWireFormat holds its own copies.
 */
#include "Platform/Audio/PipeWireFormats.h"

#include <spa/param/audio/format-utils.h>

#include <span>

namespace ravo {

namespace {

struct SampleFormatDepth {
    spa_audio_format format;
    int bits;
};

// Counts the bits that carry sound, not those stored: S24_32 fills 32 bits per sample but stands
// here with 24. A format that is not in the table has depth 0.
constexpr SampleFormatDepth sampleFormatDepths[] = {
    {SPA_AUDIO_FORMAT_S8, 8},
    {SPA_AUDIO_FORMAT_U8, 8},
    {SPA_AUDIO_FORMAT_U8P, 8},
    {SPA_AUDIO_FORMAT_S16_LE, 16},
    {SPA_AUDIO_FORMAT_S16_BE, 16},
    {SPA_AUDIO_FORMAT_S16P, 16},
    {SPA_AUDIO_FORMAT_S20_LE, 20},
    {SPA_AUDIO_FORMAT_S20_BE, 20},
    {SPA_AUDIO_FORMAT_S24_LE, 24},
    {SPA_AUDIO_FORMAT_S24_BE, 24},
    {SPA_AUDIO_FORMAT_S24P, 24},
    {SPA_AUDIO_FORMAT_S24_32_LE, 24},
    {SPA_AUDIO_FORMAT_S24_32_BE, 24},
    {SPA_AUDIO_FORMAT_S24_32P, 24},
    {SPA_AUDIO_FORMAT_S32_LE, 32},
    {SPA_AUDIO_FORMAT_S32_BE, 32},
    {SPA_AUDIO_FORMAT_S32P, 32},
    {SPA_AUDIO_FORMAT_F32_LE, 32},
    {SPA_AUDIO_FORMAT_F32_BE, 32},
    {SPA_AUDIO_FORMAT_F32P, 32},
    {SPA_AUDIO_FORMAT_F64_LE, 64},
    {SPA_AUDIO_FORMAT_F64_BE, 64},
    {SPA_AUDIO_FORMAT_F64P, 64},
};

int bitDepthOf(int sampleFormat) {
    for (const auto& [format, bits] : sampleFormatDepths) {
        if (static_cast<int>(format) == sampleFormat)
            return bits;
    }
    return 0;
}

/// A property of 32-bit values. The first is the preferred one; a range's ends or the alternatives follow.
struct Choice {
    std::uint32_t kind = SPA_CHOICE_None;
    std::span<const std::int32_t> values;

    // The 0 for a missing property is no valid subtype for raw audio, so a parameter without a
    // subtype is turned down.
    int preferred() const { return values.empty() ? 0 : values[0]; }
};

Choice readChoice(const spa_pod* parameter, std::uint32_t key) {
    const spa_pod_prop* property = spa_pod_find_prop(parameter, nullptr, key);
    if (!property)
        return {};
    Choice choice;
    std::uint32_t count = 0;
    // A property with one fixed value comes out as a single value of kind None, so fixed and open
    // properties are read alike.
    const spa_pod* values = spa_pod_get_values(&property->value, &count, &choice.kind);
    // Values of another type have another layout and must not be read as 32-bit numbers. They
    // leave the choice empty.
    if (values->type == SPA_TYPE_Int || values->type == SPA_TYPE_Id)
        choice.values = {static_cast<const std::int32_t*>(SPA_POD_BODY_CONST(values)), count};
    return choice;
}

std::vector<SampleRateRange> rangesOf(const Choice& rates) {
    // The values are the preference, the minimum and the maximum: 48000, 44100, 192000 becomes
    // 44100 to 192000. The step width that follows in a Step is dropped.
    if ((rates.kind == SPA_CHOICE_Range || rates.kind == SPA_CHOICE_Step) && rates.values.size() >= 3)
        return {{static_cast<double>(rates.values[1]), static_cast<double>(rates.values[2])}};
    std::vector<SampleRateRange> ranges;
    for (const double rate : rates.values)
        ranges.push_back({rate, rate});
    return ranges;
}

} // namespace

std::optional<PipeWireFormat> readPipeWireFormat(const spa_pod* parameter) {
    if (!parameter || !spa_pod_is_object(parameter)
        || readChoice(parameter, SPA_FORMAT_mediaSubtype).preferred() != SPA_MEDIA_SUBTYPE_raw)
        return std::nullopt;

    const Choice rates = readChoice(parameter, SPA_FORMAT_AUDIO_rate);
    return PipeWireFormat{
        .sampleRates = rangesOf(rates),
        .sampleRate = rates.preferred(),
        .channelCount = readChoice(parameter, SPA_FORMAT_AUDIO_channels).preferred(),
        .bitDepth = bitDepthOf(readChoice(parameter, SPA_FORMAT_AUDIO_format).preferred()),
    };
}

} // namespace ravo
