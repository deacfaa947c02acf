// The view model's synced lyrics.

#include "Platform/Base/Files.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicCore/Engine/LyricsParserEngine.h"
#include "RavoMusicCore/Services/LyricsSidecar.h"

namespace ravo {

std::optional<LyricsParserEngine::LyricsFile> MusicStudioViewModel::storedLyrics(const AudioTrack& track) {
    if (auto linked = track.lyricsPath ? LyricsParserEngine::readLyricsFile(*track.lyricsPath) : std::nullopt)
        return linked;
    const auto sidecar = findSidecarURL(track.url);
    return sidecar ? LyricsParserEngine::readLyricsFile(*sidecar) : std::nullopt;
}

void MusicStudioViewModel::loadLyrics(const TrackPtr& track) {
    const auto load = [track]() -> std::optional<ParsedLyrics> {
        const auto file = storedLyrics(*track);
        return file ? std::optional(LyricsParserEngine::parse(file->text, file->path)) : std::nullopt;
    };
    m_lyricsLoadTask = Task::run(load, [this](std::optional<ParsedLyrics> lyrics) {
        lyricsState.setLyrics(std::move(lyrics), clockState.currentTime());
    });
}

bool MusicStudioViewModel::saveLyrics(
    const QString& text, TrackPtr track, const std::optional<LyricsParserEngine::LyricsFile>& openedFrom) try {
    const FilePath file = LyricsParserEngine::saveSidecar(text, latest(track)->url, openedFrom);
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
