/*
 * Decodes the library with its long track list cut into runs, which are decoded in parallel and
 * then appended in run order to the rest of the snapshot.
 */
#include "RavoMusicCore/Models/MusicLibrarySnapshot.h"

#include "Platform/Base/CutJson.h"
#include "Platform/Base/WorkQueue.h"

namespace ravo {

MusicLibrarySnapshot MusicLibrarySnapshot::decode(QByteArrayView text) {
    const CutJson cut = CutJson::around(text, "tracks");
    auto snapshot = decodeJson<MusicLibrarySnapshot>(cut.rest);
    std::vector<TrackList> runs(cut.runs.size());
    // Each call writes only its own slot of the presized vector, so no lock is needed.
    parallelFor(runs.size(), [&](std::size_t run) { runs[run] = decodeJson<TrackList>(cut.list(run)); });
    for (TrackList& run : runs)
        snapshot.tracks.append(std::move(run));
    snapshot.tracks.squeeze();
    return snapshot;
}

} // namespace ravo
