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
    TrackList targets = targetsOf(m_model);
    const bool hasJobEnded = std::exchange(m_wasProcessingTags, m_model.isProcessingTags()) && !m_wasProcessingTags;
    const bool isNewSelection = std::exchange(m_lastSelection, m_model.selectedTrackIDs()) != m_lastSelection;

    const UntrackedScope untracked;
    // Tags that a rescan brought in count as a change, or Write would put the old ones back.
    const bool areSameTracks = std::ranges::equal(targets, m_targets(), isSameTarget);
    m_summary.set(TargetSummary::of(targets));
    m_targets.set(std::move(targets));
    if (hasJobEnded || isNewSelection || !areSameTracks)
        preloadFieldsFromTarget();
}

void BatchTagFormState::preloadFieldsFromTarget() {
    const TrackList& targets = m_targets();
    const TargetSummary& shared = m_summary();
    m_selectedArtworkData.reset();
    m_selectedArtworkPreview.set({});
    titleInput.set(targets.size() == 1 ? targets.first()->title : QString());
    artistInput.set(shared.artist);
    albumInput.set(shared.album);
    albumArtistInput.set(shared.albumArtist);
    genreInput.set(shared.genre);
    yearInput.set(shared.year ? formatText("{}", *shared.year) : QString());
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
    const auto typed = [](const Observable<QString>& input) { return nonEmpty(input().trimmed()); };
    return {
        .title = m_targets().size() == 1 ? typed(titleInput) : std::nullopt,
        .artist = typed(artistInput),
        .album = typed(albumInput),
        .albumArtist = typed(albumArtistInput),
        .genre = typed(genreInput),
        .year = parseInt(trimmedSpaces(yearInput())),
        .artworkData = m_selectedArtworkData,
        .autoNumberStart = autoNumberEnabled() ? std::optional<qint64>(autoNumberStart()) : std::nullopt,
    };
}

} // namespace ravo
