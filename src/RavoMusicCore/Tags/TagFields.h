#pragma once

#include "RavoMusicCore/Tags/AudioTagMetadata.h"

#include <vector>

// The fields of AudioTagMetadata as the texts that every tag format stores. Any thread.

namespace ravo {

/// In the order in which they are written.
enum class TagField { title, artist, album, albumArtist, genre, year, trackNumber, discNumber, comment };

/// Sets a field from a stored text. A text field takes it as it is, also when absent; a year or a
/// number such as "3/12" is taken only when it parses.
void assignTagField(AudioTagMetadata& metadata, TagField field, const std::optional<QString>& text);

/// Sets the artwork from a stored picture. A type that is not ASCII reads as JPEG.
void assignArtwork(AudioTagMetadata& metadata, QByteArrayView mimeType, QByteArrayView image);

/// What a write has to change. Everything it does not name stays in the file as it is, which is how
/// values that the record cannot hold (a track total, a full date, several artists) survive.
struct TagChanges {
    struct Field {
        TagField field;
        QString text; ///< Empty to remove the field.
    };
    struct Cover {
        QByteArray mimeType;
        QByteArray image;
    };

    static TagChanges between(const AudioTagMetadata& stored, const AudioTagMetadata& wanted);

    const Field* find(TagField field) const;

    std::vector<Field> fields;
    std::optional<Cover> frontCover;
};

/// The picture type of a front cover, in ID3 and FLAC alike.
constexpr quint8 frontCoverPictureType = 3;

} // namespace ravo
