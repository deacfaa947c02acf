/*
 * Reads and edits tags by looking up the file's extension in a small table of formats, each with a
 * reader and a planner. Reading falls back to the platform probe when the format is unknown or its
 * own reader fails. Editing has no such fallback: it reads, applies the edit, plans a new head and
 * then rewrites the file with the original audio behind it. One open source serves all these
 * steps, so the offset in the plan refers to the same content that is copied.
 */
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

#include "Platform/AudioFile/AudioFileProbe.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/FLACTags.h"
#include "RavoMusicCore/Tags/ID3Tags.h"
#include "RavoMusicCore/Tags/TagFields.h"

namespace ravo::AudioTagEditorEngine {
namespace {

// The planner returns the new bytes for the front of the file and the offset in the old file where
// the audio starts.
struct TagFormat {
    QStringView extension;
    AudioTagMetadata (*read)(const ByteSource&);
    Retagging (*plan)(const AudioTagMetadata&, const ByteSource&);
};

constexpr std::array tagFormats = {
    TagFormat{u"mp3", readMP3Metadata, planID3v23},
    TagFormat{u"flac", readFLACMetadata, planFLACMetadata},
};

// Ignores case, so MP3 and mp3 match. The pointer leads into the constant table and needs no
// release; null means that the format has no reader or writer here.
const TagFormat* tagFormatOf(const FilePath& path) {
    const QString extension = path.extension();
    const auto format = std::ranges::find_if(
        tagFormats, [&](const TagFormat& each) { return extension.compare(each.extension, Qt::CaseInsensitive) == 0; });
    return format == tagFormats.end() ? nullptr : &*format;
}

// A failure while copying from the original is also reported as a write error, since both happen
// inside the replacement.
void rewrite(const FilePath& path, const ByteSource& original, const Retagging& retagging) {
    try {
        replaceFile(path, [&](File& file) {
            file.write(retagging.head);
            original.copyRestTo(file, retagging.audioStart);
        });
    } catch (const FileError& error) {
        throw AudioTagError::fileWriteFailed(errorDescription(error));
    }
}

} // namespace

AudioTagMetadata readMetadata(const FilePath& path) {
    try {
        return readMetadata(path, ByteSource(path));
    } catch (const FileError&) {
        return readAVAssetMetadata(path);
    }
}

AudioTagMetadata readMetadata(const FilePath& path, const ByteSource& file) {
    const TagFormat* format = tagFormatOf(path);
    // Damaged tags, such as a FLAC file without its marker, also end up at the probe.
    try {
        return format ? format->read(file) : readAVAssetMetadata(path);
    } catch (const Error&) {
        return readAVAssetMetadata(path);
    }
}

AudioTagMetadata readAVAssetMetadata(const FilePath& path) {
    // A failed probe is treated like a file with empty tags.
    const AudioFileTags tags = probeAudioTags(path).value_or(AudioFileTags());
    AudioTagMetadata metadata{
        .title = nonEmpty(tags.title),
        .artist = nonEmpty(tags.artist),
        .album = nonEmpty(tags.album),
        .genre = nonEmpty(tags.genre),
        .comment = nonEmpty(tags.comments),
    };
    assignTagField(metadata, TagField::year, tags.year);
    assignTagField(metadata, TagField::trackNumber, tags.trackNumber);
    if (!tags.artwork.isEmpty()) {
        metadata.artworkData = tags.artwork;
        metadata.artworkMimeType = detectImageMimeType(tags.artwork);
    }
    return metadata;
}

bool supportsDirectBinaryWrite(const FilePath& path) {
    return tagFormatOf(path) != nullptr;
}

// The edit discards what was read and puts the given value in its place. The planner still
// compares that value with the file's own tags.
void writeMetadata(const AudioTagMetadata& metadata, const FilePath& path) {
    editMetadata(path, [&](AudioTagMetadata& tags) { tags = metadata; });
}

void editMetadata(const FilePath& path, const TagEdit& edit) {
    const TagFormat* format = tagFormatOf(path);
    if (!format)
        throw AudioTagError::unsupportedWriteFormat(path.extension().toLower());
    try {
        const ByteSource original(path);
        AudioTagMetadata metadata = format->read(original);
        edit(metadata);
        // A write failure arrives as an AudioTagError, so the handler below does not relabel it as
        // a read failure.
        rewrite(path, original, format->plan(metadata, original));
    } catch (const FileError& error) {
        throw AudioTagError::fileReadFailed(errorDescription(error));
    }
}

} // namespace ravo::AudioTagEditorEngine
