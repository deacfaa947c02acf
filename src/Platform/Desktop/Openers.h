#pragma once

// Handing things to the user's other programs. None of these waits for that program. Any thread.

#include "Platform/Base/FilePath.h"

namespace ravo {

/// Opens a URL in the program that the desktop has for it. False if the desktop has no opener.
bool openUrl(const QString& url);
bool openFile(const FilePath& path);

/// Shows a file selected in the file manager; failing that, opens its folder.
void revealInFileManager(const FilePath& path);

} // namespace ravo
