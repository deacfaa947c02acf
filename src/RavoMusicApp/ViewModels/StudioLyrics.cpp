// The view model's synced lyrics.

#include "Platform/Base/Files.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicCore/Engine/LyricsParserEngine.h"

namespace ravo {

std::optional<ParsedLyrics> MusicStudioViewModel::storedLyrics(const AudioTrack& track) {
    if (const auto linked = track.lyricsPath ? tryReadUtf8File(*track.lyricsPath) : std::nullopt)
        return LyricsParserEngine::parse(*linked, track.lyricsPath);
    return LyricsParserEngine::loadSidecar(track.url);
}

void MusicStudioViewModel::loadLyrics(const TrackPtr& track) {
    const auto load = [track] { return storedLyrics(*track); };
    m_lyricsLoadTask = Task::run(load, [this](std::optional<ParsedLyrics> lyrics) {
        lyricsState.setLyrics(std::move(lyrics), clockState.currentTime());
    });
}

bool MusicStudioViewModel::saveLyrics(const QString& text, TrackPtr track) try {
    const FilePath file = LyricsParserEngine::saveSidecar(text, latest(track)->url);
    linkLyrics(track, text, file);
    showToast(ravoFormat("Saved synced lyrics to {}.", "Şarkı sözleri {} olarak kaydedildi.", file.fileName().text()));
    return true;
} catch (const Error& error) {
    showToast(ravoFormat("Could not save .lrc file: {}", ".lrc dosyası kaydedilemedi: {}", error.what()), true);
    return false;
}

void MusicStudioViewModel::attachLRCFileViaPanel() {
    // The next track may start while the panel is open.
    const TrackPtr track = currentTrack();
    if (!track)
        return;
    for (const FilePath& file : m_chooseFiles({.kind = FileRequest::Kind::OpenFile, .extensions = {"lrc", "txt"}})) {
        if (const auto content = tryReadUtf8File(file)) {
            linkLyrics(track, *content, file);
            showToast(ravoFormat("Attached synced lyrics: {}", "Şarkı sözü bağlandı: {}", file.fileName().text()));
        }
    }
}

void MusicStudioViewModel::linkLyrics(const TrackPtr& track, const QString& text, const FilePath& file) {
    if (currentTrack() && currentTrack()->id == track->id) {
        m_lyricsLoadTask.cancel();
        lyricsState.setLyrics(LyricsParserEngine::parse(text, file), clockState.currentTime());
    }
    editTracks({{track->id, [&file](AudioTrack& record) { record.lyricsPath = file; }}});
    scheduleLibrarySave(Save::Now);
}

} // namespace ravo
