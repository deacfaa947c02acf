#pragma once

#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicApp/Views/Studio/TargetSummary.h"

#include <QImage>

namespace ravo {

/// The tag editor's form and the tracks it was filled from. It is filled anew when the selection changes, when a tag
/// job ends and when its tracks' tags change, never when another track starts playing, so what it holds is never
/// written to a track it was not meant for. Main thread only.
class BatchTagFormState {
public:
    explicit BatchTagFormState(MusicStudioViewModel& model);

    Observable<QString> titleInput;
    Observable<QString> artistInput;
    Observable<QString> albumInput;
    Observable<QString> albumArtistInput;
    Observable<QString> genreInput;
    Observable<QString> yearInput;
    Observable<bool> autoNumberEnabled;
    Observable<int> autoNumberStart = 1;
    Observable<FilenameTemplate> renameTemplate = FilenameTemplate::trackArtistTitle;

    /// The selection; without one the current track, or else the library's first, as they were when the form was
    /// filled.
    const TrackList& targetTracks() const { return m_targets(); }
    QSet<Uuid> targetIDs() const;
    const TargetSummary& targetSummary() const { return m_summary(); }

    /// Null until a cover is chosen.
    const QImage& selectedArtworkPreview() const { return m_selectedArtworkPreview(); }
    /// A file that is no readable picture changes nothing.
    void chooseCover(const FilePath& file);

    /// Only the fields whose text was changed since the form was filled, so that the file's own value, read as it is
    /// written, stays in the others. A blank field, or a year that is no number, keeps what each track has.
    BatchTagPatch patch() const;
    void applyMetadataChanges() { m_model.applyBatchTagPatch(patch(), targetIDs()); }

private:
    /// The texts that the fields were filled with.
    struct Filled {
        QString title, artist, album, albumArtist, genre, year;
    };

    void followTargets();
    TrackList nextTargets(bool isRefill) const;
    void preloadFieldsFromTarget();

    MusicStudioViewModel& m_model;
    Observable<TrackList> m_targets;
    Observable<TargetSummary> m_summary;
    Filled m_filled;
    std::optional<QByteArray> m_selectedArtworkData;
    Observable<QImage> m_selectedArtworkPreview;
    bool m_wasProcessingTags = false;
    QSet<Uuid> m_lastSelection;
    Binding m_following;
};

} // namespace ravo
