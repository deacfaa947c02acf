#pragma once

#include "Platform/Base/FilePath.h"

namespace ravo {

/// Moves a file to the desktop's Trash; a link goes there itself. Never deletes. Throws FileError. Any thread.
void moveToTrash(const FilePath& path);

} // namespace ravo
