#pragma once

// The work on the user's audio files. Each job blocks, logs its failures and goes on, and heeds a stop request
// between two files. Any thread.

#include "RavoMusicApp/ViewModels/TrackCatalog.h"
#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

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

using FileJob = std::function<FileJobResult(const TrackList& targets, const std::stop_token& stop)>;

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
