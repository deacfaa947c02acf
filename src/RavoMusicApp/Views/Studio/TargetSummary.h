#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

/// What the tag editor shows of its targets: the tags that they all share, and how many of their files take a tag
/// write. The whole library is summed up on every core, to stay within a frame. Any thread.
struct TargetSummary {
    static TargetSummary of(const TrackList& targets);

    bool operator==(const TargetSummary&) const = default;

    /// Empty where the targets differ.
    QString artist;
    QString album;
    QString albumArtist;
    QString genre;
    /// Tracks without a year do not count against one that the others share.
    std::optional<std::int64_t> year;
    /// Whether some of them have no year, which the shared one fills when the form is written.
    bool hasTracksWithoutYear = false;
    qsizetype writableCount = 0;
};

} // namespace ravo
