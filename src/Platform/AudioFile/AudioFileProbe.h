#pragma once

#include "Platform/Base/FilePath.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What an audio file says about itself, learnt without playing it. Any thread.

namespace ravo {

struct AudioStreamFacts {
    double sampleRate = 0;
    int channelCount = 0;
    int bitDepth = 0; ///< 0 for a codec that has none, such as MP3 or AAC.
    double duration = 0; ///< In seconds.
    bool isAppleLossless = false;
};

/// The tags that all containers have in common, as the file spells them; empty where it has none.
struct AudioFileTags {
    QString title;
    QString artist;
    QString album;
    QString genre;
    QString year;
    QString trackNumber;
    QString comments;
    QByteArray artwork;
};

/// Nothing for a file that cannot be opened as audio.
std::optional<AudioStreamFacts> probeAudioStream(const FilePath& path);

/// Nothing for a file that cannot be opened as audio.
std::optional<AudioFileTags> probeAudioTags(const FilePath& path);

} // namespace ravo
