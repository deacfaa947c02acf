#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

namespace ravo {

/// Edits one track's LRC text in a sheet. It stays with that track, whatever plays meanwhile. Main thread only.
class LyricsEditor {
public:
    explicit LyricsEditor(MusicStudioViewModel& model) : m_model(model) {}

    // Both open it for the current track.
    void editCurrentLyrics();
    void createLyrics();

    /// Must not outlive the editor.
    View lrcEditorSheet();

    Observable<bool> showEditorSheet;

private:
    void open(const QString& fallbackText);
    void insertCurrentTimestamp();
    void save();

    MusicStudioViewModel& m_model;
    TrackPtr m_track;
    /// What the draft started from, unless that was a template.
    std::optional<LyricsParserEngine::LyricsFile> m_openedFile;
    Observable<QString> m_draftLRCText;
    Observable<QString> m_saveError;
};

} // namespace ravo
