/*
 * Builds a track record from one file found on disk. The tags and stream facts are read through a
 * single open file, and a decoder probe fills in when the headers give no duration. The results
 * are then laid over either a new identity or the user's data from the earlier record. Tags that
 * are missing are partly replaced by guesses from the file name, and the artwork goes to the
 * cache, with only its key kept in the record.
 */
#include "RavoMusicCore/Services/TrackReader.h"

#include "Platform/Base/Numbers.h"
#include "RavoMusicCore/Services/LyricsSidecar.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"
#include "RavoMusicCore/Tags/FLACTags.h"
#include "RavoMusicCore/Tags/MP3StreamInfo.h"

namespace ravo {
namespace {

constexpr int usualBitDepth = 16;

// The initial values are the fallback that remains when neither the headers nor the probe supply
// anything.
struct FileContent {
    AudioStreamFacts stream{.sampleRate = 44'100, .channelCount = 2, .bitDepth = usualBitDepth};
    AudioTagMetadata tags;
    bool wasRead = true;
};

/// What the headers of a FLAC or MP3 file state, which is far cheaper than setting up a decoder.
std::optional<AudioStreamFacts> statedStream(AudioCodecKind codec, const ByteSource& file) {
    if (codec == AudioCodecKind::mp3)
        return readMP3StreamInfo(file);
    const auto info = codec == AudioCodecKind::flac ? AudioTagEditorEngine::readFLACStreamInfo(file) : std::nullopt;
    if (!info)
        return std::nullopt;
    return AudioStreamFacts{info->sampleRate, info->channels, info->bitDepth, info->duration()};
}

/// None for a file that has vanished.
std::optional<FileContent> readContent(const FilePath& path) {
    const AudioCodecKind codec = codecFromFileExtension(path.extension());
    FileContent content;
    // The content lives outside this block, so tags that were read before a later failure are
    // still returned.
    try {
        const ByteSource file(path);
        content.tags = AudioTagEditorEngine::readMetadata(path, file);
        content.stream = statedStream(codec, file).value_or(content.stream);
    } catch (const FileError& error) {
        content.wasRead = false;
        // Only a vanished file gives no content. Other failures return what there is, marked as
        // not read, and skip the probe.
        return error.code() == ENOENT ? std::nullopt : std::optional(content);
    }
    // A stated duration above zero spares the probe.
    if (auto probed = content.stream.duration > 0 ? std::nullopt : probeAudioStream(path)) {
        // For FLAC the depth from the header outranks the probe's. For the rest, a probed depth of
        // 0 counts as unknown and is replaced by the earlier value, which starts at 16.
        if (codec == AudioCodecKind::flac || probed->bitDepth == 0)
            probed->bitDepth = content.stream.bitDepth;
        content.stream = *probed;
    }
    return content;
}

void setStream(AudioTrack& track, const AudioStreamFacts& stream) {
    track.codec = codecFromFileExtension(track.url.extension(), stream.isAppleLossless);
    track.duration = stream.duration;
    track.sampleRate = stream.sampleRate;
    track.channelCount = stream.channelCount;
    // Lossy tracks are always given 16 bits, and lossless ones at least that.
    track.bitDepth = track.isLossless() ? std::max(stream.bitDepth, usualBitDepth) : usualBitDepth;
    // An average over the whole file, tags and artwork included: 5,000,000 bytes over 200 seconds
    // give 200 kbps. Very short or unknown durations are left out, as dividing by them would give
    // absurd rates or none.
    if (stream.duration > 0.5 && track.fileSizeBytes > 0) {
        const double kilobits = double(track.fileSizeBytes) * 8 / stream.duration / 1000;
        track.bitrateKbps = saturatingCast<std::int64_t>(std::round(kilobits));
    }
}

void setTags(AudioTrack& track, const AudioTagMetadata& tags) {
    const FilenameTagSuggestion guess = AudioTagEditorEngine::parseFilenameToTags(track.url.fileName().text());
    // An empty tag counts as missing here, so the guess from the file name can step in.
    const auto textOr = [](const std::optional<QString>& text, const QString& fallback) {
        return text && !text->isEmpty() ? *text : fallback;
    };
    track.title = textOr(tags.title, guess.title);
    track.artist = textOr(tags.artist, guess.artist.value_or(QString()));
    track.album = tags.album.value_or(QString());
    track.albumArtist = tags.albumArtist.value_or(QString());
    track.genre = tags.genre.value_or(QString());
    track.year = tags.year;
    track.trackNumber = tags.trackNumber ? tags.trackNumber : guess.trackNumber;
    track.discNumber = tags.discNumber ? tags.discNumber : guess.discNumber;
}

/// What outlives a change to the file.
AudioTrack withUserDataOf(const AudioTrack& known) {
    return {
        .id = known.id,
        .dateAdded = known.dateAdded,
        .playCount = known.playCount,
        .isFavorite = known.isFavorite,
        .rating = known.rating,
        .lyricsPath = known.lyricsPath,
    };
}

} // namespace

TrackPtr readTrack(const FoundFile& file, const TrackPtr& known, ArtworkDiskCache& artworkCache) {
    const std::optional<FileContent> content = readContent(file.path);
    if (!content)
        return nullptr;
    // The old record also keeps its old modification date.
    if (known && !content->wasRead)
        return known;

    AudioTrack track = known ? withUserDataOf(*known) : AudioTrack{.id = makeUuid(), .dateAdded = currentDate()};
    track.url = file.path;
    track.fileSizeBytes = file.status.size;
    if (content->wasRead) // Without the date, the next scan tries again.
        track.fileModifiedAt = file.status.modifiedAt;
    setStream(track, content->stream);
    setTags(track, content->tags);
    track.artworkCacheKey = artworkCache.store(content->tags.artworkData.value_or(QByteArray()));
    track.hasEmbeddedArtwork = track.artworkCacheKey.has_value();
    // Without a sidecar, the path taken over from the known record stays.
    if (const std::optional<FilePath> sidecar = findSidecarURL(file.path))
        track.lyricsPath = sidecar;
    return makeTrack(std::move(track));
}

} // namespace ravo
