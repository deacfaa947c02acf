/*
 * Holds the edit check that the tag fuzz targets share, with the format's reader and planner
 * passed in. It edits the file, puts the result together in memory, reads that back and plans once
 * more from what was found.
 */
#pragma once

#include "RavoMusicCore/Tags/AudioTagError.h"
#include "RavoMusicCore/Tags/AudioTagMetadata.h"
#include "RavoMusicCore/Tags/ByteSource.h"
#include "RavoMusicCore/Tags/Retagging.h"

#include <cstdlib>

namespace ravo {

/// Aborts unless an edit of `file` is either refused, or reads back as made and can be edited again.
template <typename Read, typename Plan>
void checkRetagging(const ByteSource& file, Read read, Plan plan) {
    AudioTagMetadata wanted;
    Retagging retagging;
    try {
        wanted = AudioTagEditorEngine::applying({.genre = "Fuzz", .artworkData = "cover"}, read(file), 0);
        retagging = plan(wanted, file);
    } catch (const AudioTagError&) {
        return;
    }
    // The edited file is the new head followed by the old bytes from audioStart on. From here on
    // nothing is caught: a file that was just written must be readable, so an AudioTagError ends
    // the run.
    const ByteSource edited(retagging.head + file.read(retagging.audioStart, file.size()));
    const AudioTagMetadata found = read(edited);
    const Retagging again = plan(found, edited);

    const bool readsBack = found.genre == wanted.genre && found.artworkData == wanted.artworkData;
    // Planning again from the tags just read must change nothing. With a head of 300 bytes, the
    // second plan has to give the same 300 bytes and an audioStart of 300.
    const bool isStable = again.head == retagging.head && again.audioStart == retagging.head.size();
    if (!readsBack || !isStable || retagging.audioStart > file.size())
        std::abort();
}

} // namespace ravo
