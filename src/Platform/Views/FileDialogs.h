#pragma once

#include "Platform/Base/FileRequest.h"

// Asking the user for files. Main thread only.

namespace ravo {

/// Empty when cancelled. The dialog runs the event loop: look state up again afterwards.
std::vector<FilePath> chooseFiles(const FileRequest& request);

/// Puts a function in the dialog's place, and returns the one that was there.
FileChooser replaceFileChooser(FileChooser chooser);

} // namespace ravo
