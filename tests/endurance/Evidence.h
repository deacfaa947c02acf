#pragma once

// What the long runs set up to lose, and how they tell that it is still there.

#include "support/Figures.h"
#include "support/running/RunningPlayer.h"

namespace ravo {

/// Prints the figure, and fails the run if it is over the limit.
void expectAtMost(const QString& name, double measured, const char* unit, double limit);

/// Copies of a file in ~/Music, under names that a rename from tags would change.
std::vector<FilePath> copyIntoMusic(const FilePath& original, int count);
/// About six megabytes with a title, in the format of the extension.
FilePath writeLargeSong(const FilePath& path);

/// Stores the tracks of ~/Music, each with a play count of its own, some favourites, and all in one playlist.
MusicLibrarySnapshot storeCherishedLibrary();
/// How many tracks have lost their file, their play count, their star or their place in the playlist.
int countLosses(const MusicLibrarySnapshot& before, const MusicLibrarySnapshot& after);

/// Temporary files that a replacement has left in the folder.
std::vector<FilePath> leftoversIn(const FilePath& folder);

} // namespace ravo
