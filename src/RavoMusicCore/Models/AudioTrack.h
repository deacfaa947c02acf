#pragma once

#include "Platform/Base/JsonCoding.h"
#include "RavoMusicCore/Models/AudioCodecKind.h"
#include "RavoMusicCore/Models/TrackKeys.h"

namespace ravo {

/// A path that is stored as a file URL.
struct FileUrl : FilePath {
    using FilePath::FilePath;
    FileUrl(FilePath path) : FilePath(std::move(path)) {}

    static FileUrl readJson(JsonValue value);
    void writeJson(JsonWriter& writer) const;
};

/// One audio file of the library. A value; the library shares it as a TrackPtr.
struct AudioTrack {
    Uuid id;
    FileUrl url;
    QString title;
    QString artist;
    QString album;
    QString albumArtist;
    QString genre;
    std::optional<std::int64_t> year;
    std::optional<std::int64_t> trackNumber;
    std::optional<std::int64_t> discNumber;
    /// In seconds.
    double duration = 0;
    /// In hertz.
    double sampleRate = 0;
    std::int64_t bitDepth = 0;
    std::int64_t channelCount = 2;
    std::optional<std::int64_t> bitrateKbps;
    std::int64_t fileSizeBytes = 0;
    AudioCodecKind codec = AudioCodecKind::other;
    Date dateAdded;
    std::int64_t playCount = 0;
    bool isFavorite = false;
    std::int64_t rating = 0;
    bool hasEmbeddedArtwork = false;
    std::optional<QString> artworkCacheKey;
    std::optional<FilePath> lyricsPath;
    /// The file's modification date when it was last read.
    std::optional<Date> fileModifiedAt;
    TrackKeys keys;

    QString displayArtist() const;
    QString displayAlbum() const;
    bool isLossless() const { return rowOf(codec).isLossless; }
    bool isHiRes() const { return isLossless() && (bitDepth >= 24 || sampleRate > 48'000); }
    bool hasMissingMetadata() const;

    /// "44.1 kHz".
    QString sampleRateKHzText() const;
    /// "FLAC · 96 kHz / 24-bit", "MP3 · 320 kbps".
    QString compactSpecBadge() const;
    /// "HI-RES 96 kHz/24b", "AAC 256k".
    QString shortQualityPill() const;
    /// Ranks copies of one recording: the higher, the better.
    double qualityScore() const;

    friend bool operator==(const AudioTrack&, const AudioTrack&) = default;

    static constexpr auto jsonFields() {
        using T = AudioTrack;
        return std::tuple{jsonField("id", &T::id), jsonField("url", &T::url), jsonField("title", &T::title),
            jsonField("artist", &T::artist), jsonField("album", &T::album), jsonField("albumArtist", &T::albumArtist),
            jsonField("genre", &T::genre), jsonField("year", &T::year), jsonField("trackNumber", &T::trackNumber),
            jsonField("discNumber", &T::discNumber), jsonField("duration", &T::duration),
            jsonField("sampleRate", &T::sampleRate), jsonField("bitDepth", &T::bitDepth),
            jsonField("channelCount", &T::channelCount), jsonField("bitrateKbps", &T::bitrateKbps),
            jsonField("fileSizeBytes", &T::fileSizeBytes), jsonField("codec", &T::codec),
            jsonField("dateAdded", &T::dateAdded), jsonField("playCount", &T::playCount),
            jsonField("isFavorite", &T::isFavorite), jsonField("rating", &T::rating),
            jsonField("hasEmbeddedArtwork", &T::hasEmbeddedArtwork), jsonField("artworkCacheKey", &T::artworkCacheKey),
            jsonField("lyricsPath", &T::lyricsPath), jsonField("fileModifiedAt", &T::fileModifiedAt)};
    }
};

/// A record never changes, so any thread may hold one. An edit makes a new record with the same id.
using TrackPtr = std::shared_ptr<const AudioTrack>;
/// Copies share their storage until one of them is changed.
using TrackList = QList<TrackPtr>;

/// The shared record of a track, with its numbers brought into their ranges.
TrackPtr makeTrack(AudioTrack track);

/// Takes the numbers as they are stored.
template <>
struct JsonCoding<TrackPtr> {
    static TrackPtr read(JsonValue value);
    static void write(JsonWriter& writer, const TrackPtr& track);
};

/// "48 kHz", "44.1 kHz".
QString formatKHz(double hertz);
/// "96 kHz / 24-bit". An unknown depth reads as 16.
QString formatResolution(double hertz, std::int64_t bitDepth);

} // namespace ravo
