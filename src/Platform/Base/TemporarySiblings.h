#pragma once

// The hidden files beside a file being replaced, which hold its new content until it takes the old one's name, and
// the removal of those that a killed writer left. Any thread.
//
// A writer holds a lock on its temporary for as long as the file is open; the lock goes with the process. A
// temporary whose lock can be taken has no writer left and may go. The lock only has to work between the processes
// of one machine, which it does on every file system the system mounts: a file system without locks of its own, such
// as exFAT through FUSE, gets the kernel's. The name says on which machine it was written, since a temporary on a
// network share may be another machine's, whose locks this one cannot always see: those are left to their machine.

#include "Platform/Base/File.h"

namespace ravo {

/// Whether a file name is that of a temporary of ours, such as ".ravo-1A2B3C4D-<uuid>.tmp".
bool isTemporarySiblingName(QByteArrayView fileName);

/// A new name for a temporary in `folder`.
FilePath newTemporarySibling(const FilePath& folder);

/// Takes the lock that keeps the file from being taken for a leftover. False where the file system has no locks.
bool holdAsTemporary(const File& file);

/// Creates a temporary at a new name in `folder`, held from the start. Errors name `shownAs`.
std::pair<File, FilePath> createHeldTemporary(const FilePath& folder, unsigned mode, const FilePath& shownAs);

/// Removes the temporaries in `folder` that were written on this machine and that no writer holds any more, at this
/// run's first write there and at the first after one there failed. A folder that this run has cleaned already is
/// left as it is, since listing it at every write of a batch costs as much as the writes: what another run leaves there
/// meanwhile goes at the next run's first write.
void removeAbandonedTemporaries(const FilePath& folder);

/// Has the next write into `folder` look for leftovers again, as after a write whose temporary may have stayed.
void lookForAbandonedTemporariesAgain(const FilePath& folder);

/// Whether replacements must write a named temporary even where the file system offers nameless ones. Set by
/// RAVO_REPLACE_WITHOUT_O_TMPFILE=1 in the environment, so that tests can take the way of exFAT and FAT drives and
/// network shares on any file system.
bool isNamelessTemporaryDisabled();

} // namespace ravo
