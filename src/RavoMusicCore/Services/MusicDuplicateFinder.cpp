/*
 * Groups tracks that are copies of one another and ranks each group by quality. scan looks up
 * every file, reduces links and repeated paths to one candidate per file, and then runs two
 * passes: exactGroups compares contents, and fuzzyGroups compares normalized artist, title and
 * duration among the tracks that the first pass left over. Both passes split candidates with
 * sharingKey and build their results with makeGroup. Candidates are passed around as pointers into
 * one vector in scan, which must neither grow nor go away meanwhile.
 */
#include "RavoMusicCore/Services/MusicDuplicateFinder.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Locale.h"
#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/WorkQueue.h"
#include "RavoKit/Utilities/RavoChecksum.h"
#include "RavoMusicCore/Services/FileDigestCache.h"

#include <QRegularExpression>

namespace ravo::MusicDuplicateFinder {
namespace {

constexpr std::int64_t fingerprintSampleBytes = 4096;
constexpr std::int64_t hashChunkSize = 1 << 20;

struct Candidate {
    TrackPtr track;
    /// None for a file that is missing.
    std::optional<FileStatus> status;
    /// None for a track without a usable title.
    std::optional<QString> recordingKey;
};
using Candidates = std::vector<const Candidate*>;

std::optional<QString> recordingKeyOf(const AudioTrack& track) {
    // An empty artist is accepted, an empty title is not, or all untitled tracks of an artist
    // would match. Normalized text holds only letters, marks, digits and spaces, so "||" cannot
    // occur within either part.
    const QString title = normalizeMetadataToken(track.title);
    return title.isEmpty() ? std::nullopt : std::optional(normalizeMetadataToken(track.artist) + "||" + title);
}

/// One for each file. Were a link taken for a copy of its own target, removing the "copy" could remove the music.
Candidates distinctFiles(const std::vector<Candidate>& all) {
    Candidates distinct;
    std::map<FileIdentity, std::size_t> places;
    const auto isLinked = [](const Candidate* each) {
        return resolvedPath(each->track->url) != FilePath(each->track->url);
    };
    for (const Candidate& candidate : all) {
        // An identity seen before yields the place of its first candidate, a new one the place
        // about to be filled. Missing files have no identity to compare, so each gets a place of
        // its own.
        const std::size_t place = candidate.status
            ? places.try_emplace(candidate.status->identity, distinct.size()).first->second
            : distinct.size();
        // A direct path takes over the place of a link, which leaves the order as it was.
        // Otherwise the earlier candidate stays.
        if (place == distinct.size())
            distinct.push_back(&candidate);
        else if (isLinked(distinct[place]) && !isLinked(&candidate))
            distinct[place] = &candidate;
    }
    return distinct;
}

/// The sets of two or more that share a key. Those for which `keyOf` gives none are left out.
template <typename KeyOf>
auto sharingKey(const Candidates& candidates, KeyOf keyOf) {
    std::map<typename std::invoke_result_t<KeyOf, const Candidate&>::value_type, Candidates> sets;
    for (const Candidate* candidate : candidates) {
        if (const auto key = std::invoke(keyOf, *candidate))
            sets[*key].push_back(candidate);
    }
    // Dropping single members here is what spares the next, more costly key: of files with 5, 5
    // and 7 MB, the last is never opened.
    std::erase_if(sets, [](const auto& entry) { return entry.second.size() < 2; });
    return sets;
}

DuplicateTrackGroup makeGroup(DuplicateMatchKind kind, const Candidates& members) {
    TrackList present;
    TrackList missing;
    // Ranked apart, so that a missing file cannot be recommended over one that exists, however
    // good its record looks. `members` must not be empty, as the first in rank becomes the one to
    // keep.
    for (const Candidate* member : members)
        (member->status ? present : missing).append(member->track);
    const TrackList ranked = rankTracksByQuality(present) + rankTracksByQuality(missing);
    return {.id = makeUuid(), .kind = kind, .tracks = ranked, .recommendedKeepTrackID = ranked.first()->id};
}

/// Narrows by size and then by fingerprint, so that only files that can still be equal are read whole.
QList<DuplicateTrackGroup> exactGroups(const Candidates& candidates, const std::stop_token& stop) {
    // Kept between scans. Both caches go by file identity, so a shared one would hand out a
    // fingerprint where a digest is wanted.
    static FileDigestCache fingerprints;
    static FileDigestCache digests;
    const auto sizeOf = [](const Candidate& each) {
        // Empty files are left out, since they would all be equal to each other. Candidates
        // without a status end here too, which is why the two keys below may dereference it.
        const bool isReadable = each.status && each.status->kind == FileKind::Regular && each.track->fileSizeBytes > 0;
        return isReadable ? std::optional(each.track->fileSizeBytes) : std::nullopt;
    };
    const auto fingerprintOf = [&](const Candidate& each) {
        const auto compute = [&] { return RavoChecksum::partialFingerprint(each.track->url, fingerprintSampleBytes); };
        // Once a stop is requested, no further fingerprints are taken. The sets are then
        // incomplete, and scan discards them.
        return stop.stop_requested() ? std::nullopt : fingerprints.digestOf(*each.status, compute);
    };
    const auto digestOf = [&](const Candidate& each) {
        return digests.digestOf(
            *each.status, [&] { return RavoChecksum::sha256(each.track->url, hashChunkSize, stop); });
    };

    QList<DuplicateTrackGroup> groups;
    for (const auto& [size, sameSize] : sharingKey(candidates, sizeOf)) {
        for (const auto& [fingerprint, sameEnds] : sharingKey(sameSize, fingerprintOf)) {
            for (const auto& [digest, identical] : sharingKey(sameEnds, digestOf)) {
                groups.append(makeGroup(DuplicateMatchKind::exactSHA256, identical));
                groups.last().matchReason = "SHA-256 " + digest.left(10) + "…";
            }
        }
    }
    return groups;
}

/// Each cluster spans at most the tolerance, measured from its shortest member.
std::vector<Candidates> clustersByDuration(Candidates candidates, double tolerance) {
    const auto durationOf = [](const Candidate* each) { return each->track->duration; };
    std::ranges::stable_sort(candidates, {}, durationOf);
    std::vector<Candidates> clusters;
    for (const Candidate* candidate : candidates) {
        // Measured from the front and not from the previous member, or a chain of small steps
        // could grow without limit. With a tolerance of 2, lengths of 180, 181.5 and 183 give one
        // cluster of the first two; the third is 3 away from 180 and, being alone, is dropped.
        const bool joins =
            !clusters.empty() && durationOf(candidate) - durationOf(clusters.back().front()) <= tolerance;
        (joins ? clusters.back() : clusters.emplace_back()).push_back(candidate);
    }
    std::erase_if(clusters, [](const Candidates& cluster) { return cluster.size() < 2; });
    return clusters;
}

QList<DuplicateTrackGroup> fuzzyGroups(const Candidates& candidates, double tolerance) {
    QList<DuplicateTrackGroup> groups;
    for (const auto& [key, namesakes] :
        sharingKey(candidates, [](const Candidate& each) { return each.recordingKey; })) {
        for (const Candidates& cluster : clustersByDuration(namesakes, tolerance)) {
            DuplicateTrackGroup& group = groups.emplace_back(makeGroup(DuplicateMatchKind::metadataFuzzy, cluster));
            const AudioTrack& best = *group.tracks.first();
            group.matchReason =
                formatText("{} — {} (±{}s)", best.displayArtist(), best.title, saturatingCast<std::int64_t>(tolerance));
        }
    }
    return groups;
}

struct ScoredTrack {
    double score;
    TrackPtr track;

    bool isBetterThan(const ScoredTrack& other) const {
        // Scores within 0.01 count as equal, and then sample rate, bit depth and file size decide
        // in that order. So 0.900 at 96 kHz beats 0.905 at 44.1 kHz.
        if (std::abs(score - other.score) > 0.01)
            return score > other.score;
        return std::tie(track->sampleRate, track->bitDepth, track->fileSizeBytes)
            > std::tie(other.track->sampleRate, other.track->bitDepth, other.track->fileSizeBytes);
    }
};

} // namespace

DuplicateScanSummary scan(
    const TrackList& tracks, double durationToleranceSeconds, bool hashFiles, const std::stop_token& stop) {
    std::vector<Candidate> all(tracks.size());
    parallelFor(all.size(), [&](std::size_t index) {
        const TrackPtr& track = tracks[qsizetype(index)];
        if (!stop.stop_requested())
            all[index] = {track, fileStatus(track->url), recordingKeyOf(*track)};
    });
    // Entries skipped after a stop hold a null track, so nothing below may run on them. A stop
    // request cannot be withdrawn, which makes this one check enough.
    if (stop.stop_requested())
        return {};

    Candidates candidates = distinctFiles(all);
    QList<DuplicateTrackGroup> groups = hashFiles ? exactGroups(candidates, stop) : QList<DuplicateTrackGroup>();
    if (stop.stop_requested())
        return {};

    // Every member of an exact group is taken out, the one to keep included, so that no track
    // appears in both kinds of group.
    QSet<Uuid> matched;
    for (const DuplicateTrackGroup& group : std::as_const(groups)) {
        for (const TrackPtr& track : group.tracks)
            matched.insert(track->id);
    }
    std::erase_if(candidates, [&](const Candidate* each) { return matched.contains(each->track->id); });
    groups += fuzzyGroups(candidates, durationToleranceSeconds);

    // Relies on the order of the enumerators for putting exact groups first. Groups that free
    // equally much keep the order in which they were found.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& left, const auto& right) {
        return left.kind != right.kind ? left.kind < right.kind : left.reclaimableBytes() > right.reclaimableBytes();
    });
    return {groups};
}

TrackList rankTracksByQuality(const TrackList& tracks) {
    // By insertion: "equal within a tolerance" is not transitive, which the standard sorts require.
    std::vector<ScoredTrack> scored;
    for (const TrackPtr& track : tracks) {
        const ScoredTrack next{track->qualityScore(), track};
        auto place = scored.end();
        // Climbs only past tracks that are strictly worse, so equals stay in their given order.
        // Scores of 0.900, 0.908 and 0.916 show the problem: neighbours are equal, but the outer
        // two are not.
        while (place != scored.begin() && next.isBetterThan(place[-1]))
            --place;
        scored.insert(place, next);
    }
    TrackList ranked;
    for (const ScoredTrack& each : scored)
        ranked.append(each.track);
    return ranked;
}

QString normalizeMetadataToken(const QString& text) {
    constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression noiseRegex(
        R"([\(\[][^\)\]]*(remaster|deluxe|explicit|clean|bonus|edit|version|feat\.?|ft\.?)[^\)\]]*[\)\]])");
    static const QRegularExpression trailingFeatRegex(R"(\b(feat\.?|ft\.?)\s+.*$)", unicode);
    static const QRegularExpression separatorsRegex(R"([^\p{L}\p{M}\p{N}]+)");
    // The order matters: the remarks are recognized by their brackets, which the separator step
    // would erase. "Café (2011 Remaster) feat. Ann" loses accent and case, then the bracket, then
    // everything from "feat." on, and ends as "cafe".
    return foldedCaseAndAccents(text)
        .toLower()
        .replace(noiseRegex, " ")
        .remove(trailingFeatRegex)
        .replace(separatorsRegex, " ")
        .trimmed();
}

} // namespace ravo::MusicDuplicateFinder
