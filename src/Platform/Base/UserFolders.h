#pragma once

// Where the user's files live. These read the environment anew on every call and create nothing. Any thread.

#include "Platform/Base/FilePath.h"

namespace ravo {

FilePath homeDirectory();
FilePath applicationSupportDirectory();
FilePath cachesDirectory();
FilePath configDirectory();
FilePath temporaryDirectory();

/// Replaces a leading "~" by the home folder.
FilePath expandingTilde(const FilePath& path);

/// The maker's folder, which holds the data of all the suite's apps.
FilePath makerDirectory();

} // namespace ravo
