/*
 * Builds the shared, immutable track records and derives the texts and the score shown or compared
 * for them. New tracks enter through makeTrack(), which first brings their numbers into range,
 * while tracks read from JSON go straight to share(). Both paths end there, where repeated strings
 * are interned and the keys are computed.
 */
#include "RavoMusicCore/Models/AudioTrack.h"

#include "Platform/Base/Interning.h"
#include "Platform/Base/Text.h"

namespace ravo {
namespace {

bool isBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

TrackPtr share(AudioTrack track) {
    for (QString* text : {&track.artist, &track.album, &track.albumArtist, &track.genre})
        intern(*text);
    if (track.artworkCacheKey)
        intern(*track.artworkCacheKey);
    // The keys are not among the JSON fields, so they are rebuilt for every record, from the
    // fields as they now stand.
    track.keys = TrackKeys(track);
    return std::make_shared<const AudioTrack>(std::move(track));
}

} // namespace

FileUrl FileUrl::readJson(JsonValue value) {
    const std::string_view text = value.utf8();
    const QByteArrayView bytes(text.data(), std::ssize(text));
    const auto path = fromUrl(bytes);
    // Text that does not parse as a file URL is taken as a plain path, which also reads back the
    // relative paths that writeJson() stores as they are.
    return path ? *path : FilePath(bytes.toByteArray());
}

void FileUrl::writeJson(JsonWriter& writer) const {
    const QByteArray text = isAbsolute() ? url() : storedText().toUtf8();
    writer.utf8({text.constData(), std::size_t(text.size())});
}

QString AudioTrack::displayArtist() const {
    return isBlank(artist) ? QStringLiteral("Unknown Artist") : artist;
}

QString AudioTrack::displayAlbum() const {
    return isBlank(album) ? QStringLiteral("Unknown Album") : album;
}

bool AudioTrack::hasMissingMetadata() const {
    return !year || isBlank(artist) || isBlank(album) || isBlank(genre);
}

QString AudioTrack::sampleRateKHzText() const {
    return formatKHz(sampleRate);
}

QString AudioTrack::compactSpecBadge() const {
    const QString label = displayLabel(codec) + " · ";
    if (isLossless())
        return label + formatResolution(sampleRate, bitDepth);
    // An empty optional compares as less than 0, so the bitrate is read only when it is present
    // and positive.
    return label + (bitrateKbps > 0 ? formatText("{} kbps", *bitrateKbps) : sampleRateKHzText());
}

QString AudioTrack::shortQualityPill() const {
    // A lossless file at 96 kHz whose depth is unknown counts as hi-res through its rate, and
    // shows 16b.
    if (isHiRes())
        return formatText("HI-RES {}/{}b", sampleRateKHzText(), std::max<std::int64_t>(bitDepth, 16));
    if (isLossless())
        return displayLabel(codec) + u' ' + sampleRateKHzText();
    return bitrateKbps > 0 ? formatText("{} {}k", displayLabel(codec), *bitrateKbps) : displayLabel(codec);
}

double AudioTrack::qualityScore() const {
    const double losslessBonus = isHiRes() ? 70'000 : isLossless() ? 20'000 : 0;
    // A complete 16-bit FLAC at 44.1 kHz, with artwork, 30 MB and no bitrate, scores 20000 + 10000
    // + 1764 + 1920 + 50 + 40 + 30 = 33804. The size adds at most 100 points, so it does little
    // more than separate near equals.
    return losslessBonus + rowOf(codec).qualityRank * 100 + sampleRate / 1000 * 40 + double(bitDepth) * 120
        + double(bitrateKbps.value_or(0)) * 2 + (hasEmbeddedArtwork ? 50 : 0) + (hasMissingMetadata() ? 0 : 40)
        + std::min(double(fileSizeBytes) / 1e6, 100.0);
}

TrackPtr makeTrack(AudioTrack track) {
    // A number that is not finite could never be saved, and would take the whole library with it.
    for (double* number : {&track.duration, &track.sampleRate})
        *number = std::isfinite(*number) ? std::max(*number, 0.0) : 0;
    for (std::int64_t* number : {&track.bitDepth, &track.fileSizeBytes, &track.playCount})
        *number = std::max<std::int64_t>(*number, 0);
    track.channelCount = std::max<std::int64_t>(track.channelCount, 1);
    track.rating = std::clamp<std::int64_t>(track.rating, 0, 5);
    return share(std::move(track));
}

TrackPtr JsonCoding<TrackPtr>::read(JsonValue value) {
    return share(readJson<AudioTrack>(value));
}

void JsonCoding<TrackPtr>::write(JsonWriter& writer, const TrackPtr& track) {
    writeJson(writer, *track);
}

QString formatKHz(double hertz) {
    const double kilohertz = hertz / 1000;
    // 44.1 is 0.1 away from a whole number and keeps its decimal; 47.96 is only 0.04 away and
    // reads "48 kHz".
    return formatText("{:.{}f} kHz", kilohertz, std::abs(kilohertz - std::round(kilohertz)) < 0.05 ? 0 : 1);
}

QString formatResolution(double hertz, std::int64_t bitDepth) {
    return formatText("{} / {}-bit", formatKHz(hertz), bitDepth > 0 ? bitDepth : 16);
}

} // namespace ravo
