#pragma once

// Which renames a batch will make, and afterwards which it has made. Neither changes a file. Any thread.

#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"
#include "RavoMusicCore/Tags/FilenameTags.h"

#include <stop_token>

namespace ravo {

/// Leaves out a track whose file is missing, or whose new name will be taken when its turn comes. Incomplete
/// after a stop request.
RenamePlan planRenames(const TrackList& targets, FilenameTemplate nameTemplate, const std::stop_token& stop);

/// The part of a plan that the files on disk show to have been carried out.
RenamePlan renamesCarriedOut(const RenamePlan& plan);

/// The part of a plan that cannot be judged, because its folders are missing or empty, as when their drive is away.
RenamePlan renamesOutOfReach(const RenamePlan& plan);

} // namespace ravo
