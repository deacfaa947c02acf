// The view model's synced lyrics.

#include "Platform/Base/Files.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "RavoMusicCore/Engine/LyricsParserEngine.h"
#include "RavoMusicCore/Services/LyricsSidecar.h"

namespace ravo {

// Finds, loads, saves and attaches the synced lyrics of tracks. The file linked in a track's
// record is tried before its sidecar, and loadLyrics parses the first readable one from a job's
// result. Saving and attaching both end in linkLyrics, which shows the text only if its track is
// still current and writes the file's path into the library record.
MusicStudioViewModel::StoredLyrics MusicStudioViewModel::storedLyrics(const AudioTrack& track) {
    std::optional<FilePath> unreadable;
    for (const std::optional<FilePath>& path : {track.lyricsPath, findSidecarURL(track.url)}) {
        if (!path)
            continue;
        if (auto file = LyricsParserEngine::readLyricsFile(*path))
            return {std::move(file), std::nullopt};
        // Only a file that exists but cannot be read is reported, and the linked one goes before
        // the sidecar.
        if (!unreadable && isRegularFile(*path))
            unreadable = path;
    }
    return {std::nullopt, unreadable};
}

void MusicStudioViewModel::loadLyrics(const TrackPtr& track) {
    const auto load = [track] { return storedLyrics(*track); };
    m_lyricsLoadTask = Task::run(load, [this](const StoredLyrics& stored) {
        const auto& file = stored.file;
        lyricsState.setLyrics(file ? std::optional(LyricsParserEngine::parse(file->text, file->path)) : std::nullopt,
            clockState.currentTime());
        m_unreadableLyricsFile.set(stored.unreadable);
    });
}

bool MusicStudioViewModel::saveLyrics(
    const QString& text, TrackPtr track, const std::optional<LyricsParserEngine::LyricsFile>& openedFrom) try {
    // The file may have been renamed since the caller got its record, so the sidecar is saved by
    // the url of the latest one.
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
        if (const auto content = LyricsParserEngine::readLyricsFile(file)) {
            linkLyrics(track, content->text, file);
            showToast(ravoFormat("Attached synced lyrics: {}", "Şarkı sözü bağlandı: {}", file.fileName().text()));
        }
    }
}

void MusicStudioViewModel::linkLyrics(const TrackPtr& track, const QString& text, const FilePath& file) {
    if (currentTrack() && currentTrack()->id == track->id) {
        // A load still running for this track would finish later and put its older result over
        // this text.
        m_lyricsLoadTask.cancel();
        lyricsState.setLyrics(LyricsParserEngine::parse(text, file), clockState.currentTime());
        m_unreadableLyricsFile.set(std::nullopt);
    }
    // editTracks calls the function before it returns, so holding the file by reference is enough.
    editTracks({{track->id, [&file](AudioTrack& record) { record.lyricsPath = file; }}});
    scheduleLibrarySave(Save::Now);
}

} // namespace ravo
