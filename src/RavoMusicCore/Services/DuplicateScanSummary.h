#pragma once

// What a search for duplicates found. Plain values; any thread.

#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

enum class DuplicateMatchKind { exactSHA256, metadataFuzzy };
std::span<const EnumName<DuplicateMatchKind>> enumTable(DuplicateMatchKind);

struct DuplicateTrackGroup {
    Uuid id;
    DuplicateMatchKind kind = DuplicateMatchKind::exactSHA256;
    QString matchReason;
    /// At least two, the best first.
    TrackList tracks;
    Uuid recommendedKeepTrackID;

    TrackList redundantTracks() const;
    std::int64_t reclaimableBytes() const;

    friend bool operator==(const DuplicateTrackGroup&, const DuplicateTrackGroup&) = default;
};

struct DuplicateScanSummary {
    /// Exact groups first, and within a kind those that free the most space.
    QList<DuplicateTrackGroup> groups;

    qsizetype exactGroupCount() const;
    qsizetype fuzzyGroupCount() const { return groups.size() - exactGroupCount(); }
    qsizetype totalRedundantTrackCount() const;
    std::int64_t totalReclaimableBytes() const;

    friend bool operator==(const DuplicateScanSummary&, const DuplicateScanSummary&) = default;
};

} // namespace ravo
