#include "RavoMusicApp/Views/Studio/BatchTagFormState.h"

#include "Platform/Base/Files.h"

#include <QBuffer>
#include <QImageReader>

namespace ravo {
namespace {

constexpr int previewPixels = 256;

TrackList targetsOf(const MusicStudioViewModel& model) {
    if (const TrackList& selected = model.selectedTracks(); !selected.isEmpty())
        return selected;
    if (model.currentTrack())
        return {model.latest(model.currentTrack())};
    return model.tracks().mid(0, 1);
}

/// Whether the two would fill the form alike. A play count or a favourite makes a new record, but no difference here.
bool isSameTarget(const TrackPtr& left, const TrackPtr& right) {
    const auto shown = [](const AudioTrack& track) {
        return std::tie(track.id, track.title, track.artist, track.album, track.albumArtist, track.genre, track.year);
    };
    return left == right || shown(*left) == shown(*right);
}

} // namespace

BatchTagFormState::BatchTagFormState(MusicStudioViewModel& model)
    : m_model(model), m_following([this] { followTargets(); }) {}

QSet<Uuid> BatchTagFormState::targetIDs() const {
    QSet<Uuid> ids;
    ids.reserve(m_targets().size());
    for (const TrackPtr& track : m_targets())
        ids.insert(track->id);
    return ids;
}

void BatchTagFormState::followTargets() {
    const bool hasJobEnded = std::exchange(m_wasProcessingTags, m_model.isProcessingTags()) && !m_wasProcessingTags;
    const bool isNewSelection = std::exchange(m_lastSelection, m_model.selectedTrackIDs()) != m_lastSelection;
    TrackList targets = nextTargets(hasJobEnded || isNewSelection);

    const UntrackedScope untracked;
    // Tags that a rescan brought in count as a change, so that the form shows what the files hold.
    const bool areSameTracks = std::ranges::equal(targets, m_targets(), isSameTarget);
    m_summary.set(TargetSummary::of(targets));
    m_targets.set(std::move(targets));
    if (hasJobEnded || isNewSelection || !areSameTracks)
        preloadFieldsFromTarget();
}

TrackList BatchTagFormState::nextTargets(bool isRefill) const {
    TrackPtr kept;
    {
        const UntrackedScope untracked;
        if (m_targets().size() == 1)
            kept = m_targets().first();
    }
    // Without a selection the form stays with the track that it was filled from, whichever starts playing: what was
    // typed for one song must not be written into the next.
    if (!isRefill && kept && m_model.selectedTracks().isEmpty()) {
        if (TrackPtr latest = m_model.trackWithID(kept->id))
            return {std::move(latest)};
    }
    return targetsOf(m_model);
}

void BatchTagFormState::preloadFieldsFromTarget() {
    const TrackList& targets = m_targets();
    const TargetSummary& shared = m_summary();
    m_selectedArtworkData.reset();
    m_selectedArtworkPreview.set({});
    m_filled = {
        .title = targets.size() == 1 ? targets.first()->title : QString(),
        .artist = shared.artist,
        .album = shared.album,
        .albumArtist = shared.albumArtist,
        .genre = shared.genre,
        .year = shared.year ? formatText("{}", *shared.year) : QString(),
    };
    titleInput.set(m_filled.title);
    artistInput.set(m_filled.artist);
    albumInput.set(m_filled.album);
    albumArtistInput.set(m_filled.albumArtist);
    genreInput.set(m_filled.genre);
    yearInput.set(m_filled.year);
}

void BatchTagFormState::chooseCover(const FilePath& file) {
    QByteArray bytes = tryReadFile(file).value_or(QByteArray());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    m_selectedArtworkData = bytes;
    m_selectedArtworkPreview.set(
        image.scaled(previewPixels, previewPixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

BatchTagPatch BatchTagFormState::patch() const {
    // What the catalogue gave the form may be older than the file: another program may have changed it since.
    const auto typed = [](const Observable<QString>& input, const QString& filled) {
        return input() == filled ? std::nullopt : nonEmpty(input().trimmed());
    };
    const bool isYearTyped = yearInput() != m_filled.year;
    return {
        .title = m_targets().size() == 1 ? typed(titleInput, m_filled.title) : std::nullopt,
        .artist = typed(artistInput, m_filled.artist),
        .album = typed(albumInput, m_filled.album),
        .albumArtist = typed(albumArtistInput, m_filled.albumArtist),
        .genre = typed(genreInput, m_filled.genre),
        .year = isYearTyped ? parseInt(trimmedSpaces(yearInput())) : std::nullopt,
        .artworkData = m_selectedArtworkData,
        .autoNumberStart = autoNumberEnabled() ? std::optional<qint64>(autoNumberStart()) : std::nullopt,
        // The year that the others share is what the form shows for the targets that have none: it goes to them
        // alone, as a file that has one may have been given it by another program since the scan.
        .missingYear = !isYearTyped && m_summary().hasTracksWithoutYear ? parseInt(m_filled.year) : std::nullopt,
    };
}

} // namespace ravo
