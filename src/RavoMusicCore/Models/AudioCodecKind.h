#pragma once

#include "Platform/Base/EnumNames.h"
#include "Platform/Base/FilePath.h"

#include <QStringList>

// The audio formats that the library takes, with their extensions and names. Any thread.

namespace ravo {

enum class AudioCodecKind { flac, alac, wav, aiff, m4a, aac, mp3, caf, other };

struct AudioCodecRow {
    AudioCodecKind value;
    const char* rawValue;
    const char* displayLabel;
    int qualityRank;
    bool isLossless;
};
std::span<const AudioCodecRow> enumTable(AudioCodecKind);

QString displayLabel(AudioCodecKind codec);
AudioCodecKind codecFromFileExtension(const QString& extension, bool isAppleLossless = false);

/// The extensions of the files that the library takes, in lower case.
const QStringList& supportedExtensions();
bool hasSupportedExtension(const FilePath& path);

} // namespace ravo
