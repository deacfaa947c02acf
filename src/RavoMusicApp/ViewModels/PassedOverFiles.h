#pragma once

// The files that the queue passed over in one go, since they could not be opened, and the notice that tells them.
// A value.

#include "Platform/Base/Uuid.h"

#include <QString>

namespace ravo {

/// Told in one notice, which names the first and counts the others, once a track plays or playback has stopped: a
/// notice for each would be spoken by a screen reader one after another, each in the words of the last.
class PassedOverFiles {
public:
    bool isEmpty() const { return m_count == 0; }
    /// A file whose name is `name` could not be opened, for `reason`.
    void add(const QString& name, const QString& reason);
    /// The queue went on to try the track `id`.
    void goOnTo(const Uuid& id) { m_goesOnTo = id; }
    /// Whether a failure to open `id` belongs to this pass: not once something else was asked to play, as when the
    /// user chose a track or pressed Stop and Play while the queue went on.
    bool goesOnTo(const Uuid& id) const { return m_goesOnTo == id; }
    /// `queueIsSpent` when playback stopped since nothing was left in the queue to try; otherwise a track plays,
    /// or the one that the user chose could not be played.
    QString notice(bool queueIsSpent) const;

private:
    QString m_firstName;
    QString m_firstReason;
    int m_count = 0;
    Uuid m_goesOnTo;
};

} // namespace ravo
