#pragma once

#include "RavoMusicApp/ViewModels/TrackCatalog.h"
#include "RavoMusicCore/Services/SmartPlaylistEngine.h"

#include <variant>

namespace ravo {

/// The tracks that the studio lists.
struct DisplayList {
    TrackList tracks;
    /// Where each row stood before the search narrowed the list. Empty without a search.
    QList<qsizetype> sourcePositions;

    qsizetype sourcePosition(qsizetype row) const { return sourcePositions.value(row, row); }
};

/// All that a display list follows from. Any thread may work it out.
struct DisplayRequest {
    struct WholeLibrary {};
    /// The library, a rule, a playlist's paths, or tracks that are to be shown by their current records.
    using Source = std::variant<WholeLibrary, SmartPlaylistKind, QList<FilePath>, TrackList>;

    TrackCatalog catalog;
    Source source;
    QString searchQuery;
    Date now;

    /// Whether the result comes well within a frame.
    bool isQuick() const;
    DisplayList result() const;
};

} // namespace ravo
