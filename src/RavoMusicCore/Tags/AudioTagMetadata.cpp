/*
 * Lays a batch edit over one file's tags and works out the type of a picture from its first bytes.
 * Works on values alone and touches no file.
 */
#include "RavoMusicCore/Tags/AudioTagMetadata.h"

#include "Platform/Base/Numbers.h"

namespace ravo::AudioTagEditorEngine {

AudioTagMetadata applying(const BatchTagPatch& patch, AudioTagMetadata metadata, qint64 trackIndexInBatch) {
    const auto overlay = [](std::optional<QString>& field, const std::optional<QString>& text) {
        if (text && !text->isEmpty())
            field = text;
    };
    overlay(metadata.title, patch.title);
    overlay(metadata.artist, patch.artist);
    overlay(metadata.album, patch.album);
    overlay(metadata.albumArtist, patch.albumArtist);
    overlay(metadata.genre, patch.genre);

    // A given year replaces any other; the fallback fills only a gap.
    if (patch.year)
        metadata.year = patch.year;
    else if (!metadata.year)
        metadata.year = patch.missingYear;
    if (patch.artworkData) {
        metadata.artworkData = patch.artworkData;
        // Set along with the picture, so that the old type cannot remain beside a new image.
        metadata.artworkMimeType = detectImageMimeType(*patch.artworkData);
    }
    // A start of 5 gives the third track, index 2, the number 7.
    if (patch.autoNumberStart)
        metadata.trackNumber = saturatingAdd(*patch.autoNumberStart, trackIndexInBatch);
    return metadata;
}

QString detectImageMimeType(QByteArrayView image) {
    const bool isPng = image.size() >= 8 && image.startsWith("\x89PNG");
    return isPng ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
}

} // namespace ravo::AudioTagEditorEngine
