#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ravo {

/// The tags of one file. A plain value.
struct AudioTagMetadata {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> albumArtist;
    std::optional<QString> genre;
    std::optional<qint64> year;
    std::optional<qint64> trackNumber;
    std::optional<qint64> discNumber;
    std::optional<QString> comment;
    std::optional<QByteArray> artworkData;
    std::optional<QString> artworkMimeType;

    bool operator==(const AudioTagMetadata&) const = default;
};

/// One edit for a selection of tracks. Absent fields and empty texts change nothing. A plain value.
struct BatchTagPatch {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> albumArtist;
    std::optional<QString> genre;
    std::optional<qint64> year;
    std::optional<QByteArray> artworkData;
    std::optional<qint64> autoNumberStart; ///< The first track's number; the others count up from it.
    /// The year for the files that have none, without `year`; those that have one keep it.
    std::optional<qint64> missingYear;

    bool operator==(const BatchTagPatch&) const = default;
};

namespace AudioTagEditorEngine {

/// `metadata` with the patch laid over it. The index counts from 0.
AudioTagMetadata applying(const BatchTagPatch& patch, AudioTagMetadata metadata, qint64 trackIndexInBatch);

/// "image/png" for a PNG signature, "image/jpeg" for anything else.
QString detectImageMimeType(QByteArrayView image);

} // namespace AudioTagEditorEngine

} // namespace ravo
