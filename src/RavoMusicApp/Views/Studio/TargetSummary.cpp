/*
 * Sums up a list of tracks by cutting it into runs, reducing each run to a partial result and
 * joining those in list order. Each run writes only its own element of a vector sized beforehand,
 * so the parallel part needs no lock. The partial results hold a pointer into the caller's tracks,
 * so the list must stay alive and unchanged until the shared strings are copied into the result.
 */
#include "RavoMusicApp/Views/Studio/TargetSummary.h"

#include "Platform/Base/WorkQueue.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

namespace ravo {
namespace {

constexpr std::array sharedFields{
    &AudioTrack::artist, &AudioTrack::album, &AudioTrack::albumArtist, &AudioTrack::genre};

/// The summary of a run of the targets, to be joined with the others.
struct Share {
    void add(const AudioTrack& track) {
        // A track is joined as a run of one, so the rules for combining stand in one place. It
        // lacks a year exactly when its year is unset.
        join({&track, {}, track.year, false, !track.year, AudioTagEditorEngine::supportsDirectBinaryWrite(track.url)});
    }

    void join(const Share& other) {
        // A null `first` marks a run without tracks, which must change nothing.
        if (!other.first)
            return;
        if (!first) {
            *this = other;
            return;
        }
        for (std::size_t field = 0; field < sharedFields.size(); ++field) {
            const auto member = sharedFields[field];
            // Comparing the two representatives is enough: where a run differs within itself, its
            // flag is already set.
            differs[field] = differs[field] || other.differs[field] || first->*member != other.first->*member;
        }
        // Two years clash only if both are set: 1999 joined with none stays 1999, and 1999 joined
        // with 2001 sets the flag.
        yearsDiffer = yearsDiffer || other.yearsDiffer || (year && other.year && year != other.year);
        year = year ? year : other.year;
        lacksYear = lacksYear || other.lacksYear;
        writableCount += other.writableCount;
    }

    /// Stands for the run's shared values.
    const AudioTrack* first = nullptr;
    std::array<bool, sharedFields.size()> differs{};
    std::optional<std::int64_t> year;
    bool yearsDiffer = false;
    bool lacksYear = false;
    qsizetype writableCount = 0;
};

} // namespace

TargetSummary TargetSummary::of(const TrackList& targets) {
    constexpr qsizetype shareSize = 8192;
    // Rounds up, so 8193 tracks give two shares and an empty list gives none.
    std::vector<Share> shares(std::size_t(targets.size() + shareSize - 1) / shareSize);
    const auto sumUp = [&](std::size_t index) {
        const qsizetype start = qsizetype(index) * shareSize;
        for (qsizetype position = start; position < std::min(start + shareSize, targets.size()); ++position)
            shares[index].add(*targets[position]);
    };
    if (shares.size() > 1)
        parallelFor(shares.size(), sumUp);
    else if (!shares.empty())
        sumUp(0);

    Share all;
    for (const Share& share : shares)
        all.join(share);
    if (!all.first)
        return {};
    const auto shared = [&](std::size_t field) {
        return all.differs[field] ? QString() : all.first->*sharedFields[field];
    };
    const std::optional<std::int64_t> year = all.yearsDiffer ? std::nullopt : all.year;
    // With the years 1999, none and 1999, the result is 1999 with the flag for missing years set.
    // Without a shared year the flag stays false.
    return {shared(0), shared(1), shared(2), shared(3), year, year && all.lacksYear, all.writableCount};
}

} // namespace ravo
