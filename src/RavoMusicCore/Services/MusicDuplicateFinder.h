#pragma once

// Finds copies of one recording and says which to keep. Changes no file and never fails. Any thread.

#include "RavoMusicCore/Services/DuplicateScanSummary.h"

#include <stop_token>

namespace ravo::MusicDuplicateFinder {

/// Byte-identical files if `hashFiles` is set, then tracks of the same artist and title that are about as long.
/// Several paths to one file count once, and a track whose file is missing ranks last. Blocks while it reads files,
/// which it does not do again for those that stay unchanged. A stop request gives no groups.
DuplicateScanSummary scan(
    const TrackList& tracks, double durationToleranceSeconds, bool hashFiles, const std::stop_token& stop = {});

/// The best first. Equally good tracks keep their order.
TrackList rankTracksByQuality(const TrackList& tracks);

/// A title or an artist without case, accents, punctuation, and remarks such as "(Remastered)" or "feat. Someone".
QString normalizeMetadataToken(const QString& text);

} // namespace ravo::MusicDuplicateFinder
