#pragma once

#include "Platform/Base/Error.h"

// The tag engine's typed error. Any thread.

namespace ravo {

/// A failure of the tag engine, described in English.
class AudioTagError : public Error {
public:
    enum class Kind {
        unsupportedWriteFormat,
        fileReadFailed,
        fileWriteFailed,
        destinationAlreadyExists,
        invalidFLACHeader,
    };

    static AudioTagError unsupportedWriteFormat(const QString& extension);
    static AudioTagError fileReadFailed(const QString& reason);
    static AudioTagError fileWriteFailed(const QString& reason);
    static AudioTagError destinationAlreadyExists(const QString& fileName);
    /// A file without the FLAC marker.
    static AudioTagError invalidFLACHeader();
    /// A file with the marker whose metadata blocks do not lead to its audio. `damage` says how, as a sentence
    /// that begins in lower case.
    static AudioTagError invalidFLACHeader(const QString& damage);

    Kind kind() const { return m_kind; }

private:
    AudioTagError(Kind kind, const QString& description);

    Kind m_kind;
};

} // namespace ravo
