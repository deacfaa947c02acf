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
    /// A step through the queue, forward or backward, which may go round from one end to the other.
    struct Step {
        bool backward = false;
        bool wraps = false;

        friend bool operator==(const Step&, const Step&) = default;
    };
    /// Goes to the entry that the user chose, or one `step` on: Next, Previous or the end of a track.
    const TrackPtr& moveTo(qsizetype position, std::optional<Step> step = std::nullopt);

    /// The place after the playing entry, which is the first again only if the queue `wraps`.
    std::optional<qsizetype> following(bool wraps) const;
    std::optional<qsizetype> preceding(bool wraps) const;

    /// Follows the engine, which has gone on by itself to the track with this id.
    void advanceTo(const Uuid& id, RepeatMode repeatMode);

    /// Goes on when the playing entry could not be opened: to the next entry in the direction of the step that came
    /// to it and that has not failed since a track last played, so that a queue of gone files stops instead of going
    /// round. Null, and the queue stays, when the user has just chosen the entry that failed or none is left.
    /// An entry played again without a step, as by Play after a stop, by Repeat One or after a lost output, goes on
    /// forward and round when it fails, as a user's Next would: the user asked for playing to go on, not for it.
    TrackPtr goPastUnopened();
    /// Whether goPastUnopened() looks for another entry: not when the user has just chosen the one that failed.
    bool goesOnPastUnopened() const { return m_step && m_index >= 0; }
    /// Whether markPlayed() would change anything.
    bool needsMarkPlayed() const;
    /// A track plays: what failed may be tried again.
    void markPlayed();

private:
    TrackList m_entries;
    qsizetype m_index = -1;
    /// How the queue came to the playing entry; none while the user's own choice of it has not been tried.
    std::optional<Step> m_step;
    /// Places, which an edit of the queue forgets. A set, since a queue of 100,000 gone files looks through it at each.
    QSet<qsizetype> m_unopened;
};

} // namespace ravo
