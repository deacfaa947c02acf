#include "RavoMusicApp/ViewModels/FileJobs.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "Platform/Desktop/Trash.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "RavoMusicApp/ViewModels/RenamePlanning.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"
#include "RavoMusicCore/Services/LyricsSidecar.h"
#include "RavoMusicCore/Services/TrackReader.h"

namespace ravo {
namespace {

/// What a job says in the log of a file that failed, and of itself when it stops short.
struct JobLines {
    RavoLogLevel failureLevel;
    const char* category;
    const char* failure;
    const char* job;
    const char* done;
};

constexpr JobLines tagWrite{RavoLogLevel::error, "tags", "Tag write failed for", "tag write", "written"};
constexpr JobLines rename{RavoLogLevel::warn, "tags", "Rename skipped for", "rename", "renamed"};
constexpr JobLines trash{RavoLogLevel::warn, "duplicates", "Could not trash", "move to the Trash", "moved"};

template <typename Step>
FileJobResult forEachTarget(const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover,
    const JobLines& lines, Step step) {
    RavoAppLogger& logger = RavoAppLogger::shared("RavoMusic");
    FileJobResult result;
    qsizetype index = 0;
    for (; index < targets.size() && !stop.stop_requested(); ++index) {
        try {
            step(*targets[index], index, result);
        } catch (const std::exception& error) {
            const QString name = targets[index]->url.fileName().text();
            if (result.failures++ == 0)
                result.firstFailure = name;
            logger.log(lines.failureLevel, lines.category, formatText("{} {}: {}", lines.failure, name, error.what()));
        }
        handover.add(result);
    }
    // A stop comes only as the player quits.
    if (index < targets.size()) {
        logger.warn(
            formatText("The {} stopped as the player quit, with {} of {} files {}; the rest, from “{}” on, "
                       "were left as they were.",
                lines.job, result.changedFiles, targets.size(), lines.done, targets[index]->url.fileName().text()),
            lines.category);
    }
    return result;
}

/// What the file holds now goes into the record, as a rescan would put it, and what the user keeps of the track stays.
/// It holds only those fields, since a large batch holds all its edits at once.
std::function<void(AudioTrack&)> takeFileState(const AudioTrack& file) {
    const auto fieldsOf = [](auto& track) {
        return std::tie(track.title, track.artist, track.album, track.albumArtist, track.genre, track.year,
            track.trackNumber, track.discNumber, track.hasEmbeddedArtwork, track.artworkCacheKey, track.fileSizeBytes,
            track.fileModifiedAt);
    };
    auto state = std::apply([](const auto&... fields) { return std::make_tuple(fields...); }, fieldsOf(file));
    return [fieldsOf, state = std::move(state)](AudioTrack& record) { fieldsOf(record) = state; };
}

/// A file that is written gives its record what it then holds, so that the library shows the file and not our idea
/// of it, which misses what other programs wrote since the scan. A file that cannot be written keeps its record; one
/// of a format whose tags we do not write takes the edit in the catalogue alone.
void retag(const AudioTrack& track, const AudioTagEditorEngine::TagEdit& editTags,
    std::function<void(AudioTrack&)> catalogEdit, FileJobResult& result) {
    if (!AudioTagEditorEngine::supportsDirectBinaryWrite(track.url)) {
        result.edits.push_back({track.id, std::move(catalogEdit)});
        ++result.catalogOnly;
        return;
    }
    AudioTagEditorEngine::editMetadata(track.url, editTags);
    ++result.changedFiles;
    const std::optional<FileStatus> status = fileStatus(track.url);
    const TrackPtr reread = status ? readTrack({track.url, *status}, nullptr, ArtworkDiskCache::shared()) : nullptr;
    // Without a date it could not be read back, and the next rescan will try again.
    if (reread && reread->fileModifiedAt)
        result.edits.push_back({track.id, takeFileState(*reread)});
}

template <typename Field, typename Value>
void takeIfPresent(Field& field, const std::optional<Value>& value) {
    if (value)
        field = *value;
}

void takePatchedTags(AudioTrack& record, const AudioTagMetadata& tags, const std::optional<QString>& artworkKey) {
    takeIfPresent(record.title, nonEmpty(tags.title.value_or(QString())));
    takeIfPresent(record.artist, tags.artist);
    takeIfPresent(record.album, tags.album);
    takeIfPresent(record.albumArtist, tags.albumArtist);
    takeIfPresent(record.genre, tags.genre);
    takeIfPresent(record.year, tags.year);
    takeIfPresent(record.trackNumber, tags.trackNumber);
    takeIfPresent(record.artworkCacheKey, artworkKey);
    record.hasEmbeddedArtwork |= artworkKey.has_value();
}

/// For a track's record and for a file's tags alike.
template <typename Tags>
void takeSuggestion(Tags& tags, const FilenameTagSuggestion& suggestion) {
    tags.title = suggestion.title;
    takeIfPresent(tags.artist, suggestion.artist);
    takeIfPresent(tags.trackNumber, suggestion.trackNumber);
    takeIfPresent(tags.discNumber, suggestion.discNumber);
}

void noteRename(const AudioTrack& track, const FilePath& renamed, FileJobResult& result) {
    ++result.changedFiles;
    result.newPaths.insert(track.url, renamed);
    // The sidecar keeps its name, and from now on is found only by this link.
    const std::optional<FilePath> sidecar = findSidecarURL(track.url);
    const bool needsLink = sidecar && !(track.lyricsPath && fileExists(*track.lyricsPath));
    const auto follow = [=, oldLink = track.lyricsPath](AudioTrack& record) {
        record.url = renamed;
        if (needsLink && record.lyricsPath == oldLink)
            record.lyricsPath = sidecar;
    };
    result.edits.push_back({track.id, follow});
}

} // namespace

FileJob patchTagsJob(BatchTagPatch patch) {
    return [patch = std::move(patch)](
               const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover) {
        const QByteArray artwork = patch.artworkData.value_or(QByteArray());
        const std::optional<QString> artworkKey =
            artwork.isEmpty() ? std::nullopt : ArtworkDiskCache::shared().store(artwork);
        return forEachTarget(
            targets, stop, handover, tagWrite, [&](const AudioTrack& track, qsizetype index, FileJobResult& result) {
                const auto overlay = [&](AudioTagMetadata& tags) {
                    tags = AudioTagEditorEngine::applying(patch, tags, index);
                };
                // The edits of a large batch are all held at once, so they go without the pictures. The record's
                // year stands for the file's, so that one shared by the others fills only a record without one.
                AudioTagMetadata texts = AudioTagEditorEngine::applying(patch, {.year = track.year}, index);
                texts.artworkData.reset();
                retag(
                    track, overlay,
                    [texts, artworkKey](AudioTrack& record) { takePatchedTags(record, texts, artworkKey); }, result);
            });
    };
}

FileJob tagsFromFilenamesJob() {
    return [](const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover) {
        return forEachTarget(
            targets, stop, handover, tagWrite, [](const AudioTrack& track, qsizetype, FileJobResult& result) {
                const FilenameTagSuggestion suggestion =
                    AudioTagEditorEngine::parseFilenameToTags(track.url.fileName().text());
                const auto take = [suggestion](auto& tags) { takeSuggestion(tags, suggestion); };
                retag(track, take, take, result);
            });
    };
}

FileJob renameFromTagsJob(FilenameTemplate nameTemplate) {
    return [nameTemplate](const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover) {
        return forEachTarget(
            targets, stop, handover, rename, [=](const AudioTrack& track, qsizetype, FileJobResult& result) {
                const FilePath renamed = AudioTagEditorEngine::renameTrackFile(track, nameTemplate);
                if (renamed != track.url)
                    noteRename(track, renamed, result);
            });
    };
}

FileJob trashJob(FilePath kept) {
    return [kept = std::move(kept)](const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover) {
        return forEachTarget(
            targets, stop, handover, trash, [&](const AudioTrack& track, qsizetype, FileJobResult& result) {
                if (!isRegularFile(kept))
                    throw Error("The copy to keep is no longer there.");
                if (isSameFile(track.url, kept))
                    throw Error("It is the same file as the copy to keep.");
                moveToTrash(track.url);
                ++result.changedFiles;
                result.edits.push_back({track.id, nullptr});
            });
    };
}

void FileJobHandover::add(FileJobResult& result) {
    if (result.edits.empty())
        return;
    const std::lock_guard lock(m_mutex);
    std::ranges::move(result.edits, std::back_inserter(m_waiting.edits));
    m_waiting.newPaths.insert(result.newPaths);
    result.edits.clear();
    result.newPaths.clear();
}

void FileJobHandover::takeInto(FileJobResult& result) {
    FileJobResult taken;
    {
        const std::lock_guard lock(m_mutex);
        std::swap(taken.edits, m_waiting.edits);
        std::swap(taken.newPaths, m_waiting.newPaths);
    }
    std::ranges::move(taken.edits, std::back_inserter(result.edits));
    result.newPaths.insert(taken.newPaths);
}

MissedRenames findMissedRenames(const RenamePlan& plan, const TrackCatalog& catalog) {
    MissedRenames missed{.outOfReach = renamesOutOfReach(plan)};
    missed.outOfReach.removeIf([&](const PlannedRename& step) { return !catalog.atPath(step.from); });
    for (const auto& [from, to] : renamesCarriedOut(plan)) {
        if (const TrackPtr track = catalog.atPath(from))
            noteRename(*track, to, missed.result);
    }
    return missed;
}

} // namespace ravo
