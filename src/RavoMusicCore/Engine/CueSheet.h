/*
 * Describes an album held in one audio file: a CueSheet has the album's details and its tracks,
 * and each CueTrackEntry marks a stretch of that file in seconds from its beginning. Lengths are
 * worked out from start and end on request and are not stored. Both types compare field by field
 * and name their JSON keys in jsonFields().
 */
#pragma once

#include "Platform/Base/JsonCoding.h"

#include <algorithm>

// The track list of an album that is one audio file, as values. Any thread.

namespace ravo {

struct CueTrackEntry {
    CueTrackEntry() = default;
    /// A start below 0, or one that is not a number, becomes 0.
    CueTrackEntry(std::int64_t trackNumber, QString title, QString performer, double startSeconds,
        std::optional<double> endSeconds)
        : trackNumber(trackNumber),
          title(std::move(title)),
          performer(std::move(performer)),
          startSeconds(startSeconds > 0 ? startSeconds : 0),
          endSeconds(endSeconds) {}

    std::int64_t trackNumber = 0;
    QString title;
    QString performer;
    // Only the constructor with arguments bounds this; code that assigns to the field must itself
    // keep out negative values and NaN.
    double startSeconds = 0;
    // None while the end is unknown, as for the last track of a sheet parsed without a total
    // duration.
    std::optional<double> endSeconds;

    std::int64_t id() const { return trackNumber; }
    // None without an end. An end before the start gives 0, not a negative length: 200 to 180 is
    // 0.
    std::optional<double> durationSeconds() const {
        return endSeconds ? std::optional(std::max(0.0, *endSeconds - startSeconds)) : std::nullopt;
    }

    bool operator==(const CueTrackEntry&) const = default;

    static constexpr auto jsonFields() {
        using Self = CueTrackEntry;
        return std::tuple{jsonField("trackNumber", &Self::trackNumber), jsonField("title", &Self::title),
            jsonField("performer", &Self::performer), jsonField("startSeconds", &Self::startSeconds),
            jsonField("endSeconds", &Self::endSeconds)};
    }
};

struct CueSheet {
    QString albumTitle;
    QString albumPerformer;
    std::optional<QString> genre;
    std::optional<QString> year;
    QString audioFileName;
    std::vector<CueTrackEntry> tracks;

    /// Where the audio file would be for a sheet at `cueURL`.
    FilePath resolvedAudioURL(const FilePath& cueURL) const { return cueURL.parent() / audioFileName; }

    bool operator==(const CueSheet&) const = default;

    static constexpr auto jsonFields() {
        using Self = CueSheet;
        return std::tuple{jsonField("albumTitle", &Self::albumTitle),
            jsonField("albumPerformer", &Self::albumPerformer), jsonField("genre", &Self::genre),
            jsonField("year", &Self::year), jsonField("audioFileName", &Self::audioFileName),
            jsonField("tracks", &Self::tracks)};
    }
};

} // namespace ravo
