#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"
#include "RavoMusicCore/Models/MusicAppConfig.h"

namespace ravo {

/// The tracks to play, in order, and the place among them. A track may stand in it more than once. A value.
class PlayQueue {
public:
    const TrackList& entries() const { return m_entries; }
    /// The playing entry, or -1.
    qsizetype index() const { return m_index; }

    /// Becomes `context`, at the track's first place in it; shuffled, the track comes first.
    void begin(const TrackPtr& track, TrackList context, bool shuffled);
    void insertNext(const TrackPtr& track);
    void append(const TrackPtr& track) { m_entries.append(track); }
    /// The playing entry cannot be removed.
    void remove(qsizetype position);
    const TrackPtr& moveTo(qsizetype position) { return m_entries.at(m_index = position); }

    /// The place after the playing entry, which is the first again only if the queue `wraps`.
    std::optional<qsizetype> following(bool wraps) const;
    std::optional<qsizetype> preceding(bool wraps) const;

    /// Follows the engine, which has gone on by itself to the track with this id.
    void advanceTo(const Uuid& id, RepeatMode repeatMode);

private:
    TrackList m_entries;
    qsizetype m_index = -1;
};

} // namespace ravo
