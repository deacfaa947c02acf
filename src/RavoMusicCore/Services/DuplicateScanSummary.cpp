/*
 * Derives counts and reclaimable space from the groups of a duplicate scan. Nothing is cached: the
 * totals of the summary go through redundantTracks of each group, so they follow any change to the
 * groups or to the track recommended for keeping.
 */
#include "RavoMusicCore/Services/DuplicateScanSummary.h"

#include "Platform/Base/Numbers.h"

namespace ravo {

std::span<const EnumName<DuplicateMatchKind>> enumTable(DuplicateMatchKind) {
    static constexpr EnumName<DuplicateMatchKind> rows[] = {
        {DuplicateMatchKind::exactSHA256, "exactSHA256"},
        {DuplicateMatchKind::metadataFuzzy, "metadataFuzzy"},
    };
    return rows;
}

TrackList DuplicateTrackGroup::redundantTracks() const {
    TrackList redundant = tracks;
    // Goes by id and not by position. If no track has the recommended id, all of them count as
    // redundant.
    redundant.removeIf([this](const TrackPtr& track) { return track->id == recommendedKeepTrackID; });
    return redundant;
}

std::int64_t DuplicateTrackGroup::reclaimableBytes() const {
    std::int64_t bytes = 0;
    // Adds up the sizes in the track records; the disk is not asked.
    for (const TrackPtr& track : redundantTracks())
        bytes = saturatingAdd(bytes, track->fileSizeBytes);
    return bytes;
}

qsizetype DuplicateScanSummary::exactGroupCount() const {
    return std::ranges::count(groups, DuplicateMatchKind::exactSHA256, &DuplicateTrackGroup::kind);
}

qsizetype DuplicateScanSummary::totalRedundantTrackCount() const {
    qsizetype count = 0;
    for (const DuplicateTrackGroup& group : groups)
        count += group.redundantTracks().size();
    return count;
}

std::int64_t DuplicateScanSummary::totalReclaimableBytes() const {
    std::int64_t bytes = 0;
    for (const DuplicateTrackGroup& group : groups)
        bytes = saturatingAdd(bytes, group.reclaimableBytes());
    return bytes;
}

} // namespace ravo
