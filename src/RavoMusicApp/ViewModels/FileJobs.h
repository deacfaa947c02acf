#pragma once

// The work on the user's audio files. Each job blocks, logs its failures and goes on, hands over what each file
// became as soon as it is done, and heeds a stop request between two files, which it logs. Any thread.

#include "RavoMusicApp/ViewModels/TrackCatalog.h"
#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

#include <mutex>
#include <stop_token>

namespace ravo {

/// A change to whichever record has this id when it is applied, so that other changes made meanwhile are kept.
struct TrackEdit {
    Uuid id;
    /// None removes the track.
    std::function<void(AudioTrack&)> apply;
};

struct FileJobResult {
    std::vector<TrackEdit> edits;
    /// Files that were written, renamed or trashed.
    int changedFiles = 0;
    /// Files of a format whose tags we do not write.
    int catalogOnly = 0;
    int failures = 0;
    /// The name of the first file that failed, for the notice; the log has them all.
    QString firstFailure;
    /// By the old path.
    QHash<FilePath, FilePath> newPaths;
};

/// The records of the files that a running job has done, on their way from its thread to the library, so that the
/// library follows the files while the job runs. Any thread.
class FileJobHandover {
public:
    /// Moves the result's edits and new paths here.
    void add(FileJobResult& result);
    /// Moves those that have come since the last call into the result, behind its own.
    void takeInto(FileJobResult& result);

private:
    std::mutex m_mutex;
    FileJobResult m_waiting;
};

/// What it returns holds only what the handover has not been given.
using FileJob =
    std::function<FileJobResult(const TrackList& targets, const std::stop_token& stop, FileJobHandover& handover)>;

FileJob patchTagsJob(BatchTagPatch patch);
FileJob tagsFromFilenamesJob();
FileJob renameFromTagsJob(FilenameTemplate nameTemplate);
/// Moves nothing unless `kept` is there, and never a target that is the same file.
FileJob trashJob(FilePath kept);

/// What became of a plan whose job died with the player.
struct MissedRenames {
    /// What the job would have reported.
    FileJobResult result;
    /// To be looked at again, as long as their tracks are in the library.
    RenamePlan outOfReach;
};

MissedRenames findMissedRenames(const RenamePlan& plan, const TrackCatalog& catalog);

} // namespace ravo
