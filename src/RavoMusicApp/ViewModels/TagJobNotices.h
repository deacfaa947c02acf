#pragma once

// What the notice after a tag job says of its outcome. Any thread.

#include "RavoMusicApp/ViewModels/FileJobs.h"

namespace ravo {

/// The counts open with the tracks that were updated, in their files or in the library alone, so that a job in which
/// every file failed does not read as a success; the files that failed follow, the first by name.
QString batchTagNotice(const FileJobResult& result);
QString filenameTagNotice(const FileJobResult& result);
QString renameNotice(const FileJobResult& result, FilenameTemplate nameTemplate);

} // namespace ravo
