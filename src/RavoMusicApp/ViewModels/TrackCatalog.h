#pragma once

#include "RavoMusicCore/Models/AudioTrack.h"

#include <QHash>
#include <QSet>

// The library's tracks with the tables that find one, kept apart from the view model. Any thread.

namespace ravo {

/// New records by the records that they replace. Null removes one.
using TrackReplacements = QHash<const AudioTrack*, TrackPtr>;

/// Visits no record, and so is quick even on the whole library.
void applyReplacements(TrackList& tracks, const TrackReplacements& replacements);

/// The library's tracks in their order, with the tables that find one. Cheap to copy; building one from a whole
/// library belongs in the background.
class TrackCatalog {
public:
    enum class End { Front, Back };

    TrackCatalog() = default;
    explicit TrackCatalog(TrackList tracks);

    const TrackList& tracks() const { return m_tracks; }
    const QHash<FilePath, TrackPtr>& byPath() const { return m_byPath; }
    TrackPtr withID(const Uuid& id) const { return m_byID.value(id); }
    TrackPtr atPath(const FilePath& path) const { return m_byPath.value(path); }
    /// The current record of a track, or the given one if it has left the library.
    TrackPtr latest(const TrackPtr& track) const { return track ? m_byID.value(track->id, track) : nullptr; }
    /// In library order.
    TrackList withIDs(const QSet<Uuid>& ids) const;

    /// Another whenever the tracks change, also in a copy: what was worked out from them holds while it stays.
    quint64 version() const { return m_version; }

    qsizetype hiResCount() const { return m_hiResCount; }
    qsizetype losslessCount() const { return m_losslessCount; }

    /// Passes over tracks whose path is already here.
    void add(const TrackList& tracks, End end);
    void replace(const TrackReplacements& replacements);
    /// For these paths, takes what `other` holds or lacks in place of its own.
    void adopt(const TrackCatalog& other, const QSet<FilePath>& paths);

private:
    void index(const TrackPtr& track);
    void unindex(const AudioTrack& track);
    void changed();

    TrackList m_tracks;
    QHash<Uuid, TrackPtr> m_byID;
    QHash<FilePath, TrackPtr> m_byPath;
    qsizetype m_hiResCount = 0;
    qsizetype m_losslessCount = 0;
    quint64 m_version = 0;
};

} // namespace ravo
