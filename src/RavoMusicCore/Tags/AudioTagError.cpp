/*
 * Pairs each kind of tag failure with its English message. The constructor is private, so errors
 * are made through the named functions, which keeps kind and wording together. Callers supply only
 * the variable part, and it is inserted unchanged.
 */
#include "RavoMusicCore/Tags/AudioTagError.h"

namespace ravo {

AudioTagError::AudioTagError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

AudioTagError AudioTagError::unsupportedWriteFormat(const QString& extension) {
    return {Kind::unsupportedWriteFormat,
        "Direct binary tag writing is supported for MP3 (ID3v2.3) and FLAC (Vorbis Comment). Format '." + extension
            + "' will update library catalog only."};
}

AudioTagError AudioTagError::fileReadFailed(const QString& reason) {
    return {Kind::fileReadFailed, "Could not read audio file: " + reason};
}

AudioTagError AudioTagError::fileWriteFailed(const QString& reason) {
    return {Kind::fileWriteFailed, "Could not write metadata atomically: " + reason};
}

AudioTagError AudioTagError::destinationAlreadyExists(const QString& fileName) {
    return {Kind::destinationAlreadyExists, "A file named '" + fileName + "' already exists in this folder."};
}

AudioTagError AudioTagError::invalidFLACHeader() {
    return {Kind::invalidFLACHeader, "File does not begin with a valid FLAC ('fLaC') signature."};
}

// Has the same kind as a missing marker, so code that looks only at the kind cannot tell the two
// apart. The text continues after a colon, which is why the damage starts in lower case.
AudioTagError AudioTagError::invalidFLACHeader(const QString& damage) {
    return {Kind::invalidFLACHeader, "The FLAC file's metadata is damaged: " + damage};
}

} // namespace ravo
