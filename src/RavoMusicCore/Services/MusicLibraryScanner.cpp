/*
 * Turns the files beneath the watched folders into a sorted list of track records, reusing known
 * ones where it can. scan walks the folders, passes each file to recordOf on several threads, adds
 * the known records whose files were out of reach, and sorts the result by precomputed byte keys.
 * Each index has its own slot in the result, so the threads need no lock there; they share only
 * the atomic count in Progress. inspectTrack takes a single file through the same recordOf.
 */
#include "RavoMusicCore/Services/MusicLibraryScanner.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Locale.h"
#include "RavoMusicCore/Services/TrackReader.h"

#include <QHash>
#include <QSet>
#include <QtEndian>

#include <thread>

namespace ravo {
namespace {

constexpr Seconds progressInterval(0.12);
// Puts tracks without a number behind those numbered up to 998.
constexpr std::int64_t missingTrackNumber = 999;
/// Neighbours go to one thread, or every thread would race to store the same album's cover.
constexpr std::size_t batchSize = 48;

/// Counts the files that any thread has finished, and reports only on the thread that made it.
class Progress {
public:
    Progress(const MusicLibraryScanner::ProgressHandler& handler, const std::vector<FoundFile>& files)
        : m_handler(handler), m_files(files) {}

    void finished(const FoundFile& file) {
        const std::size_t count = ++m_count;
        // The last file is left to finishedAll, which runs once all threads are done. A scan of a
        // single file is thus reported once and not twice.
        if (std::this_thread::get_id() != m_thread || count == m_files.size())
            return;
        if (count == 1 || Clock::system().monotonic() - m_lastReport >= progressInterval)
            report(count, file);
    }

    void finishedAll() { report(m_files.size(), m_files.back()); }

private:
    void report(std::size_t count, const FoundFile& file) {
        m_lastReport = Clock::system().monotonic();
        if (m_handler)
            m_handler(static_cast<int>(count), file.path.fileName().text());
    }

    // Both are references, so the handler and the list must outlive this object.
    const MusicLibraryScanner::ProgressHandler& m_handler;
    const std::vector<FoundFile>& m_files;
    const std::thread::id m_thread = std::this_thread::get_id();
    std::atomic<std::size_t> m_count = 0;
    // Needs no atomic, because only the thread that made the object gets as far as using it.
    Seconds m_lastReport{};
};

/// The known records that the walk could neither find nor rule out, by path.
std::vector<TrackPtr> outOfReach(const AudioFileWalk& walk, const QHash<FilePath, TrackPtr>& existingByPath) {
    if (walk.unreachable.empty())
        return {};
    const QSet<FilePath> unreachable(walk.unreachable.begin(), walk.unreachable.end());
    const auto isOutOfReach = [&](FilePath path) {
        // Tests the path itself and then each folder above it, and ends where a parent equals its
        // child, at the root. For /m/a/x.flac that is the file, /m/a, /m and /.
        for (FilePath child; path != child; child = std::exchange(path, path.parent())) {
            if (unreachable.contains(path))
                return true;
        }
        return false;
    };

    QHash<FilePath, TrackPtr> notFound = existingByPath;
    for (const FoundFile& file : walk.files)
        notFound.remove(file.path);
    std::vector<TrackPtr> kept;
    for (const auto& [path, track] : notFound.asKeyValueRange()) {
        // A record whose file is gone from a place that was searched is dropped here, and so
        // leaves the library.
        if (track && isOutOfReach(path))
            kept.push_back(track);
    }
    // The hash has no fixed order, and the stable sort in inLibraryOrder would carry that over to
    // tracks with equal keys.
    std::ranges::sort(kept, {}, [](const TrackPtr& track) -> const FilePath& { return track->url; });
    return kept;
}

bool isUnchanged(const AudioTrack& known, const FoundFile& file) {
    // The library stores dates in whole seconds.
    return known.fileSizeBytes == file.status.size && known.fileModifiedAt
        && std::chrono::abs(*known.fileModifiedAt - file.status.modifiedAt) < Seconds(1);
}

/// Bytes that order as the library does. Each collation key ends in its only zero, so they can be joined.
QByteArray libraryOrderKey(const AudioTrack& track) {
    // Flipping the top bit makes signed numbers order correctly as unsigned bytes: -1 then starts
    // with 7F and 1 with 80. Big-endian puts the most significant byte first, and the fixed width
    // makes zeros within it harmless.
    const auto number = std::uint64_t(track.trackNumber.value_or(missingTrackNumber)) ^ std::uint64_t{1} << 63;
    char numberBytes[sizeof number];
    qToBigEndian(number, numberBytes);
    return collationKey(track.displayArtist())
        .append(collationKey(track.displayAlbum()))
        .append(numberBytes, sizeof number)
        .append(QByteArrayView(track.keys.title()));
}

TrackList inLibraryOrder(std::vector<TrackPtr> tracks) {
    // Null slots come from files without a usable record and from unknown files not reached before
    // a stop.
    std::erase(tracks, nullptr);
    std::vector<std::pair<QByteArray, TrackPtr>> keyed(tracks.size());
    parallelFor(tracks.size(), [&](std::size_t index) {
        keyed[index] = {libraryOrderKey(*tracks[index]), tracks[index]};
    });
    // Views of char compare as unsigned bytes, as these keys require.
    std::ranges::stable_sort(
        keyed, {}, [](const auto& entry) { return std::string_view(entry.first.constData(), entry.first.size()); });

    TrackList sorted;
    sorted.reserve(std::ssize(keyed));
    for (auto& entry : keyed)
        sorted.append(std::move(entry.second));
    return sorted;
}

} // namespace

TrackList MusicLibraryScanner::scan(const std::vector<FilePath>& folders,
    const QHash<FilePath, TrackPtr>& existingByPath, const ProgressHandler& onProgress,
    const std::stop_token& stop) const {
    const AudioFileWalk walk = walkAudioFiles(folders, stop);
    std::vector<TrackPtr> tracks(walk.files.size());
    Progress progress(onProgress, walk.files);
    const auto inspect = [&](std::size_t index) {
        const FoundFile& file = walk.files[index];
        const TrackPtr known = existingByPath.value(file.path);
        // After a stop the known record is passed on unread, so that stopping loses nothing from
        // the library.
        tracks[index] = stop.stop_requested() ? known : recordOf(file, known);
        progress.finished(file);
    };
    if (!tracks.empty()) {
        inspect(0); // On this thread, so that it is reported.
        // Batch 0 starts at index 1, as index 0 is done. 100 files give the ranges 1 to 47, 48 to
        // 95 and 96 to 99; with exactly 96 the third batch is empty.
        parallelFor(tracks.size() / batchSize + 1, [&](std::size_t batch) {
            const std::size_t end = std::min(tracks.size(), (batch + 1) * batchSize);
            for (std::size_t index = std::max<std::size_t>(batch * batchSize, 1); index < end; ++index)
                inspect(index);
        });
        progress.finishedAll();
    }
    std::ranges::move(outOfReach(walk, existingByPath), std::back_inserter(tracks));
    return inLibraryOrder(std::move(tracks));
}

TrackPtr MusicLibraryScanner::inspectTrack(const FilePath& path, const TrackPtr& preserving) const {
    const std::optional<FileStatus> status = fileStatus(path);
    return status && status->kind == FileKind::Regular ? recordOf({path, *status}, preserving) : nullptr;
}

TrackPtr MusicLibraryScanner::recordOf(const FoundFile& file, const TrackPtr& known) const {
    if (!known || !isUnchanged(*known, file))
        return readTrack(file, known, *m_artworkCache);
    // An unchanged file is read again only if its cover is gone from the cache; in all other cases
    // the same pointer goes back.
    const bool needsArtwork = known->hasEmbeddedArtwork && known->artworkCacheKey;
    if (!needsArtwork || m_artworkCache->hasCachedFile(*known->artworkCacheKey))
        return known;

    // Only the cover is taken anew: the record may hold edits that its file's format could not take.
    const TrackPtr reread = readTrack(file, known, *m_artworkCache);
    if (!reread)
        return nullptr;
    AudioTrack track = *known;
    track.hasEmbeddedArtwork = reread->hasEmbeddedArtwork;
    track.artworkCacheKey = reread->artworkCacheKey;
    return makeTrack(std::move(track));
}

} // namespace ravo
