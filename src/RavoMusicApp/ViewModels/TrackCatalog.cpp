/*
 * Keeps a list of tracks in step with two hash tables, by id and by path, and with two running
 * counts. Records enter the tables and counts through index and leave through unindex; the list is
 * changed separately, so each mutator has to do both and then call changed.
 */
#include "RavoMusicApp/ViewModels/TrackCatalog.h"

#include <atomic>

namespace ravo {

void applyReplacements(TrackList& tracks, const TrackReplacements& replacements) {
    for (qsizetype position = 0; position < tracks.size() && !replacements.isEmpty(); ++position) {
        if (const auto found = replacements.find(tracks.at(position).get()); found != replacements.end())
            tracks[position] = *found;
    }
    // Null replacements sit in their slots until the loop is over, so positions hold while it
    // runs.
    tracks.removeAll(nullptr);
}

TrackCatalog::TrackCatalog(TrackList tracks) : m_tracks(std::move(tracks)) {
    // With room to spare, so that opening a file does not make the main thread rebuild a table.
    constexpr qsizetype spare = 1000;
    m_byID.reserve(m_tracks.size() + spare);
    m_byPath.reserve(m_tracks.size() + spare);
    for (const TrackPtr& track : std::as_const(m_tracks))
        index(track);
    changed();
}

TrackList TrackCatalog::withIDs(const QSet<Uuid>& ids) const {
    TrackList found;
    if (!ids.isEmpty())
        std::ranges::copy_if(
            m_tracks, std::back_inserter(found), [&](const TrackPtr& track) { return ids.contains(track->id); });
    return found;
}

void TrackCatalog::add(const TrackList& tracks, End end) {
    TrackList added;
    for (const TrackPtr& track : tracks) {
        // index fills this table as the loop runs, so a path given twice is taken once.
        if (!m_byPath.contains(track->url)) {
            index(track);
            added.append(track);
        }
    }
    if (!added.isEmpty()) {
        m_tracks = end == End::Front ? added + m_tracks : m_tracks + added;
        changed();
    }
}

// Each key must be a record that this catalog holds: unindex reads through the pointer and lowers
// the counts unchecked.
void TrackCatalog::replace(const TrackReplacements& replacements) {
    // All go before any comes, since one track may have been given the name that another had.
    for (auto old = replacements.keyBegin(); old != replacements.keyEnd(); ++old)
        unindex(**old);
    for (const TrackPtr& track : replacements) {
        if (track)
            index(track);
    }
    applyReplacements(m_tracks, replacements);
    changed();
}

void TrackCatalog::adopt(const TrackCatalog& other, const QSet<FilePath>& paths) {
    TrackReplacements replacements;
    TrackList additions;
    for (const FilePath& path : paths) {
        // Held by both, a path is replaced; held here alone, it maps to null and is removed; held
        // by `other` alone, it is added.
        if (const TrackPtr own = atPath(path))
            replacements.insert(own.get(), other.atPath(path));
        else if (const TrackPtr theirs = other.atPath(path))
            additions.append(theirs);
    }
    replace(replacements);
    // A QSet has no dependable order; sorting gives the additions one.
    std::ranges::sort(additions, {}, [](const TrackPtr& track) { return track->url.bytes(); });
    add(additions, End::Front);
}

void TrackCatalog::index(const TrackPtr& track) {
    m_byID.insert(track->id, track);
    m_byPath.insert(track->url, track);
    m_hiResCount += track->isHiRes();
    m_losslessCount += track->isLossless();
}

void TrackCatalog::changed() {
    // Catalogs are made on any thread.
    static std::atomic<quint64> lastVersion = 0;
    // One counter serves all catalogs, so two that changed apart never share a number.
    m_version = ++lastVersion;
}

void TrackCatalog::unindex(const AudioTrack& track) {
    m_byID.remove(track.id);
    m_byPath.remove(track.url);
    m_hiResCount -= track.isHiRes();
    m_losslessCount -= track.isLossless();
}

} // namespace ravo
