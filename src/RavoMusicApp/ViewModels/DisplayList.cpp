/*
 * Works out the rows that the studio lists, in two steps: baseList() turns the source into current
 * records from the catalogue, and result() narrows them by the search. isQuick() judges the cost
 * from counts alone, without building a list.
 */
#include "RavoMusicApp/ViewModels/DisplayList.h"

#include "Platform/Base/Locale.h"
#include "Platform/Base/WorkQueue.h"

namespace ravo {
namespace {

TrackList baseList(const DisplayRequest& request) {
    const TrackCatalog& catalog = request.catalog;
    if (const auto* rule = std::get_if<SmartPlaylistKind>(&request.source))
        return SmartPlaylistEngine::tracks(*rule, catalog.tracks(), request.now);

    TrackList list;
    if (const auto* paths = std::get_if<QList<FilePath>>(&request.source)) {
        for (const FilePath& path : *paths) {
            // Paths that the catalogue does not know are left out, so positions count only the
            // tracks found.
            if (TrackPtr track = catalog.atPath(path))
                list.append(std::move(track));
        }
    } else if (const auto* tracks = std::get_if<TrackList>(&request.source)) {
        for (const TrackPtr& track : *tracks)
            list.append(catalog.latest(track));
    } else {
        list = catalog.tracks();
    }
    return list;
}

} // namespace

bool DisplayRequest::isQuick() const {
    constexpr qsizetype quickSize = 10'000;
    if (const auto* paths = std::get_if<QList<FilePath>>(&source))
        return paths->size() < quickSize;
    if (const auto* tracks = std::get_if<TrackList>(&source))
        return tracks->size() < quickSize;
    // The whole library without a search needs no pass over its tracks, so it is quick at any
    // size. A rule goes by the library's size, since it is given every track.
    return catalog.tracks().size() < quickSize
        || (std::holds_alternative<WholeLibrary>(source) && searchQuery.trimmed().isEmpty());
}

DisplayList DisplayRequest::result() const {
    const TrackList base = baseList(*this);
    const QByteArray query = foldedCase(searchQuery.trimmed()).toUtf8();
    // A query of spaces alone counts as none, and the empty positions then make each row its own
    // source position.
    if (query.isEmpty())
        return {base};

    // Reading every record is most of the time that a search takes, so each share of them is read on a core.
    constexpr qsizetype shareSize = 4096;
    // Rounded up: 10,000 tracks make three shares, the last with 1,808, and an empty list makes
    // none. Each share appends only to its own list, so no lock is needed.
    std::vector<QList<qsizetype>> matching(std::size_t(base.size() + shareSize - 1) / shareSize);
    parallelFor(matching.size(), [&](std::size_t share) {
        const qsizetype start = qsizetype(share) * shareSize;
        for (qsizetype position = start; position < std::min(start + shareSize, base.size()); ++position) {
            if (base[position]->keys.matches(query))
                matching[share].append(position);
        }
    });
    // Joined in the order of the shares, whichever finished first, so the matches keep the order
    // of the base list.
    DisplayList found;
    for (const QList<qsizetype>& positions : matching) {
        for (const qsizetype position : positions) {
            found.tracks.append(base[position]);
            found.sourcePositions.append(position);
        }
    }
    return found;
}

} // namespace ravo
