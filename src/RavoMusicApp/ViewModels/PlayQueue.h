#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"
#include "RavoMusicCore/Models/MusicAppConfig.h"

#include <QSet>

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
    /// Goes to the entry that the user chose, or, `byItself`, to the one that follows a track that has ended.
    const TrackPtr& moveTo(qsizetype position, bool byItself = false);

    /// The place after the playing entry, which is the first again only if the queue `wraps`.
    std::optional<qsizetype> following(bool wraps) const;
    std::optional<qsizetype> preceding(bool wraps) const;

    /// Follows the engine, which has gone on by itself to the track with this id.
    void advanceTo(const Uuid& id, RepeatMode repeatMode);

    /// Where to go on when the playing entry could not be opened: the next entry that the queue would play and that
    /// has not failed since a track last played, so that a queue of gone files stops instead of going round. None when
    /// the user chose the entry that failed.
    std::optional<qsizetype> pastUnopened(bool wraps);
    /// Whether entries that failed to open are being stepped over.
    bool isSkipping() const { return m_wentOnByItself || !m_unopened.isEmpty(); }
    /// A track plays: what failed may be tried again.
    void stopSkipping();

private:
    TrackList m_entries;
    qsizetype m_index = -1;
    bool m_wentOnByItself = false;
    /// Places, which an edit of the queue forgets. A set, since a queue of 100,000 gone files looks through it at each.
    QSet<qsizetype> m_unopened;
};

} // namespace ravo
