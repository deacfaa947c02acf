// The view model's actions on audio files: tags, names and duplicates.

#include "Platform/Base/Files.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicApp/ViewModels/RenamePlanning.h"
#include "RavoMusicApp/ViewModels/TagJobNotices.h"

namespace ravo {
namespace {

constexpr double duplicateToleranceSeconds = 3;
/// How often the library takes what a running tag job has done, and is saved: what a crash loses.
constexpr Seconds handoverInterval{1};

void followRenames(QList<UserPlaylist>& playlists, const QHash<FilePath, FilePath>& newPaths) {
    for (UserPlaylist& playlist : playlists) {
        for (FilePath& path : playlist.trackPaths)
            path = newPaths.value(path, path);
    }
}

/// Removes the records of vanished files whose names have been given to others. Left in, they would share a path
/// with the renamed tracks, and the next rescan might keep them in their place.
std::vector<TrackEdit> displacedRecords(const TrackCatalog& catalog, const QHash<FilePath, FilePath>& newPaths) {
    std::vector<TrackEdit> removals;
    for (const FilePath& path : newPaths) {
        if (const TrackPtr displaced = catalog.atPath(path); displaced && !newPaths.contains(path))
            removals.push_back({displaced->id, nullptr});
    }
    return removals;
}

/// A job that did not begin, since the library could not be saved before it.
class UnsavedLibraryError : public Error {
public:
    using Error::Error;
};

/// Runs the job only after the library as it is now has reached the disk.
FileJob onceSaved(std::shared_ptr<MusicLibraryStore> store, FileJob job) {
    const QString refusal = ravoText("No file was renamed, because the library could not be saved.",
        "Kütüphane kaydedilemediği için hiçbir dosya yeniden adlandırılmadı.");
    return [store = std::move(store), job = std::move(job), refusal](
               const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover) {
        store->flush();
        if (store->failedToSaveLibrary())
            throw UnsavedLibraryError(refusal);
        return job(targets, stop, handover);
    };
}

struct TrashOutcome {
    FileJobResult result;
    bool keptIsGone = false;
};

/// Says why nothing moved when the copy to keep has gone, and counts the copies that stayed.
QString trashNotice(const TrashOutcome& outcome, const DuplicateTrackGroup& group) {
    const FileJobResult& result = outcome.result;
    if (result.changedFiles == 0 && outcome.keptIsGone) {
        const auto kept = std::ranges::find(group.tracks, group.recommendedKeepTrackID, &AudioTrack::id);
        const QString name = kept == group.tracks.end() ? QString() : (*kept)->url.fileName().text();
        return ravoFormat("Moved nothing to Trash: the copy to keep, \"{}\", is no longer where the scan found it.",
            "Çöp Sepetine hiçbir şey taşınmadı: korunacak kopya \"{}\" taramanın bulduğu yerde artık yok.", name);
    }
    QString notice = ravoFormat("Moved {} lower-quality duplicate(s) to Trash, keeping Best Quality copy.",
        "{} düşük kaliteli kopya Çöp Sepetine taşındı, en yüksek kaliteli kopya korundu.", result.changedFiles);
    if (result.failures > 0)
        notice += ravoFormat(" {} could not be moved.", " {} kopya taşınamadı.", result.failures);
    return notice;
}

} // namespace

void MusicStudioViewModel::applyBatchTagPatch(const BatchTagPatch& patch, const QSet<Uuid>& trackIDs) {
    runTagJob(beginTagJob(trackIDs), patchTagsJob(patch), batchTagNotice);
}

void MusicStudioViewModel::fillTagsFromFilenames(const QSet<Uuid>& trackIDs) {
    runTagJob(beginTagJob(trackIDs), tagsFromFilenamesJob(), filenameTagNotice);
}

void MusicStudioViewModel::renameFilesFromTags(const QSet<Uuid>& trackIDs, FilenameTemplate nameTemplate) {
    afterMissedRenames([this, trackIDs, nameTemplate] { startRenaming(beginTagJob(trackIDs), nameTemplate); });
}

void MusicStudioViewModel::startRenaming(const TrackList& targets, FilenameTemplate nameTemplate) {
    if (targets.isEmpty())
        return;
    const auto notice = [nameTemplate](const FileJobResult& result) { return renameNotice(result, nameTemplate); };
    // The new names are stored before any file gets one, or a crash would part the files from their records.
    const auto rename = [this, targets, nameTemplate, notice](RenamePlan plan) {
        if (m_isTerminating) {
            endTagJob({});
            return;
        }
        FileJob job = renameFromTagsJob(nameTemplate);
        if (!plan.isEmpty()) {
            m_plannedRenames = std::move(plan);
            scheduleLibrarySave(Save::Now);
            job = onceSaved(m_store, std::move(job));
        }
        runTagJob(targets, std::move(job), notice);
    };
    m_changingJobs.add(Task::run(std::bind_front(planRenames, targets, nameTemplate), rename,
        [this](const std::exception& error) { failTagJob(error); }));
}

TrackList MusicStudioViewModel::beginTagJob(const QSet<Uuid>& trackIDs) {
    const TrackList targets = isProcessingTags() ? TrackList() : m_catalog().withIDs(trackIDs);
    if (!targets.isEmpty())
        m_isProcessingTags.set(true);
    return targets;
}

void MusicStudioViewModel::runTagJob(
    const TrackList& targets, FileJob job, std::function<QString(const FileJobResult&)> notice) {
    if (targets.isEmpty())
        return;
    // The library follows the files as they are done, and is saved meanwhile, so that a crash loses only what the
    // last moment did.
    const auto handover = std::make_shared<FileJobHandover>();
    m_tagJobHandover.startRepeating(handoverInterval, [this, handover] {
        FileJobResult doneSoFar;
        handover->takeInto(doneSoFar);
        applyFileJobResult(doneSoFar);
    });
    const auto done = [this, handover, notice = std::move(notice)](FileJobResult result) {
        handover->takeInto(result);
        endTagJob(result);
        showToast(notice(result), result.failures > 0);
    };
    const auto failed = [this, handover](const std::exception& error) {
        FileJobResult doneSoFar;
        handover->takeInto(doneSoFar);
        failTagJob(error, doneSoFar);
    };
    const auto work = [job = std::move(job), targets, handover](
                          const std::stop_token& stop) { return job(targets, stop, *handover); };
    m_changingJobs.add(Task::run(work, done, failed));
}

void MusicStudioViewModel::endTagJob(const FileJobResult& result) {
    m_tagJobHandover.stop();
    m_isProcessingTags.set(false);
    const bool hadPlan = !std::exchange(m_plannedRenames, {}).isEmpty();
    applyFileJobResult(result);
    // The library may have taken every rename already, and the plan is to go from its file all the same.
    if (hadPlan && result.edits.empty())
        scheduleLibrarySave(Save::Now);
    applyRescanIfReady();
    for (const DuplicateTrackGroup& group : std::exchange(m_trashAfterTagJob, {}))
        startTrashing(group);
}

void MusicStudioViewModel::failTagJob(const std::exception& error, const FileJobResult& doneSoFar) {
    endTagJob(doneSoFar);
    reportError(error);
    m_noticeTellsOfUnsavedLibrary = dynamic_cast<const UnsavedLibraryError*>(&error) != nullptr;
}

void MusicStudioViewModel::applyFileJobResult(const FileJobResult& result) {
    if (result.edits.empty())
        return;
    if (!result.newPaths.isEmpty()) {
        followRenames(m_playlists.edit(), result.newPaths);
        editTracks(displacedRecords(m_catalog(), result.newPaths));
        // What the library now follows is no longer the plan's to follow after a crash.
        m_plannedRenames.removeIf(
            [&](const PlannedRename& step) { return result.newPaths.value(step.from) == step.to; });
    }
    editTracks(result.edits);
    rebuildLibraryIndex();
    scheduleLibrarySave(Save::Now);
}

void MusicStudioViewModel::scanForDuplicates() {
    if (isScanningDuplicates() || m_isTerminating)
        return;
    m_isScanningDuplicates.set(true);
    whenLoaded([this] {
        const auto scan = [library = tracks()](const std::stop_token& stop) {
            return MusicDuplicateFinder::scan(library, duplicateToleranceSeconds, true, stop);
        };
        const auto done = [this](DuplicateScanSummary summary) {
            m_isScanningDuplicates.set(false);
            if (std::exchange(m_isDuplicateScanOutdated, false)) {
                scanForDuplicates();
                return;
            }
            showToast(ravoFormat("Found {} duplicate group(s) ({} reclaimable).",
                "{} kopya grubu bulundu ({} kazanılabilir).", summary.groups.size(),
                RavoByteFormatter::format(summary.totalReclaimableBytes())));
            m_duplicateSummary.edit() = std::move(summary);
        };
        m_readingJobs.add(Task::run(scan, done, [this](const std::exception& error) {
            m_isScanningDuplicates.set(false);
            reportError(error);
        }));
    });
}

void MusicStudioViewModel::trashRedundantDuplicates(const DuplicateTrackGroup& group) {
    if (group.redundantTracks().isEmpty() || isTrashing(group.id))
        return;
    m_groupsBeingTrashed.edit().insert(group.id);
    // While files are being renamed, the path in a record may already belong to another song.
    if (isProcessingTags())
        m_trashAfterTagJob.push_back(group);
    else
        startTrashing(group);
}

void MusicStudioViewModel::startTrashing(const DuplicateTrackGroup& group) {
    // The group is as old as the last scan, and its tracks may since have been renamed or removed.
    const TrackPtr kept = m_catalog().withID(group.recommendedKeepTrackID);
    TrackList redundant;
    for (const TrackPtr& track : group.redundantTracks())
        redundant.append(m_catalog().withID(track->id));
    redundant.removeAll(nullptr);

    const FilePath keptPath = kept ? kept->url : FileUrl();
    const auto trash = [job = trashJob(keptPath), keptPath, redundant](const std::stop_token& stop) {
        FileJobHandover handover;
        FileJobResult result = job(redundant, stop, handover);
        handover.takeInto(result);
        return TrashOutcome{std::move(result), !isRegularFile(keptPath)};
    };
    const auto done = [this, group](const TrashOutcome& outcome) {
        const FileJobResult& result = outcome.result;
        m_groupsBeingTrashed.edit().remove(group.id);
        applyFileJobResult(result);
        for (const TrackEdit& removal : result.edits)
            selectedTrackIDs.edit().remove(removal.id);
        if (result.changedFiles > 0) {
            m_isDuplicateScanOutdated = isScanningDuplicates();
            scanForDuplicates();
        }
        showToast(trashNotice(outcome, group), result.failures > 0);
    };
    m_changingJobs.add(Task::run(trash, done, {}, m_trashQueue));
}

} // namespace ravo
