#include "RavoMusicCore/Tags/ID3Tags.h"

#include "RavoMusicCore/Tags/AudioTagError.h"
#include "RavoMusicCore/Tags/ID3Downgrade.h"
#include "RavoMusicCore/Tags/ID3Payloads.h"
#include "RavoMusicCore/Tags/ID3Upgrade.h"
#include "RavoMusicCore/Tags/ID3v1Tag.h"

#include <algorithm>

namespace ravo::AudioTagEditorEngine {

namespace {

constexpr qsizetype maximumReadSize = 32 << 20;

struct StoredTag {
    std::vector<id3::Frame> frames; ///< Fit for ID3v2.3.
    qint64 audioStart = 0;
};

/// Such a file plays although it is misnamed, but not with a tag in front: MP4 finds its audio by absolute offsets.
bool isOfAnotherFormat(const ByteSource& file) {
    constexpr std::pair<qint64, QByteArrayView> signatures[] = {
        {4, "ftyp"}, {0, "RIFF"}, {0, "FORM"}, {0, "caff"}, {0, "fLaC"}, {0, "OggS"}};
    return std::ranges::any_of(signatures,
        [&](const auto& signature) { return file.read(signature.first, signature.second.size()) == signature.second; });
}

/// Those of ID3v2.2 under their ID3v2.3 identifiers, where they have one.
id3::FrameList readFrames(const id3::Header& header, QByteArrayView body) {
    id3::FrameList list = id3::parseBody(header, body);
    if (header.version == 2)
        std::ranges::for_each(list.frames, id3::upgradeFromV2);
    return list;
}

StoredTag loadWholeTag(const ByteSource& file) {
    const std::optional<id3::Header> header = id3::Header::parse(file.read(0, id3::headerSize));
    if (!header)
        return {};
    if (!header->isSupportedVersion())
        throw AudioTagError::fileWriteFailed("The file's ID3 tag is of a version that cannot be carried over.");
    qint64 audioStart = id3::headerSize + header->bodySize;
    if (audioStart > file.size())
        throw AudioTagError::fileWriteFailed("The file's ID3 tag claims to be larger than the file.");

    if (header->isCompressedV2())
        throw AudioTagError::fileWriteFailed("The file's ID3v2.2 tag is compressed, in a way that was never defined.");

    id3::FrameList list = readFrames(*header, file.read(id3::headerSize, header->bodySize));
    if (!list.isWhole)
        throw AudioTagError::fileWriteFailed("The file's ID3 tag is damaged and cannot be carried over.");
    // Dropped, such a frame would be lost; carried under a name of our own, no reader would know it.
    if (const auto left = std::ranges::find_if_not(list.frames, id3::isOfVersion3); left != list.frames.end())
        throw AudioTagError::fileWriteFailed("The file's ID3v2.2 tag holds a frame " + QString::fromLatin1(left->id)
            + " that ID3v2.3 has no counterpart for.");
    if (header->version == 4)
        id3::downgradeToV3(list.frames);

    // The flag alone is not trusted: were it wrong, ten bytes of audio would go.
    if (header->announcesFooter() && file.read(audioStart, 3) == "3DI")
        audioStart = std::min(audioStart + id3::headerSize, file.size());
    return {std::move(list.frames), audioStart};
}

struct FileTags {
    AudioTagMetadata version2;
    AudioTagMetadata version1;
};

FileTags readTags(const ByteSource& file) {
    FileTags tags;
    const std::optional<id3::Header> header = id3::Header::parse(file.read(0, id3::headerSize));
    if (header && header->isSupportedVersion()) {
        const QByteArray body = file.read(id3::headerSize, std::min(header->bodySize, maximumReadSize));
        for (const id3::Frame& frame : readFrames(*header, body).frames)
            id3::applyFrame(frame, tags.version2);
    }
    // Bytes that end the ID3v2 tag are not a block of their own.
    tags.version1 = id3::readVersion1(file, header ? id3::headerSize + header->bodySize : 0);
    return tags;
}

template <typename Value>
void takeIfAbsent(std::optional<Value>& field, const std::optional<Value>& older) {
    if (!field)
        field = older;
}

/// What the ID3v2 tag holds, and where it holds nothing, what the ID3v1 block does.
AudioTagMetadata merged(FileTags tags) {
    AudioTagMetadata& metadata = tags.version2;
    for (const auto field : {&AudioTagMetadata::title, &AudioTagMetadata::artist, &AudioTagMetadata::album,
             &AudioTagMetadata::genre, &AudioTagMetadata::comment})
        takeIfAbsent(metadata.*field, tags.version1.*field);
    takeIfAbsent(metadata.year, tags.version1.year);
    takeIfAbsent(metadata.trackNumber, tags.version1.trackNumber);
    return metadata;
}

bool isReplaced(const id3::Frame& frame, const TagChanges& changes) {
    if (const std::optional<TagField> whole = id3::fieldCompletedBy(frame); whole && changes.find(*whole))
        return true;
    const std::optional<TagField> field = id3::fieldOf(frame);
    if (const TagChanges::Field* change = field ? changes.find(*field) : nullptr)
        return change->text.isEmpty() || !id3::isDescribedComment(frame);
    return changes.frontCover && id3::isFrontCover(frame);
}

} // namespace

AudioTagMetadata readMP3Metadata(const ByteSource& file) {
    return merged(readTags(file));
}

Retagging planID3v23(const AudioTagMetadata& metadata, const ByteSource& file) {
    if (isOfAnotherFormat(file))
        throw AudioTagError::fileWriteFailed("The file is named as an MP3 file but is of another format.");
    const FileTags stored = readTags(file);
    // The block would give such a field back.
    const TagChanges ofVersion1 = TagChanges::between(stored.version1, metadata);
    if (std::ranges::any_of(ofVersion1.fields, &QString::isEmpty, &TagChanges::Field::text))
        throw AudioTagError::fileWriteFailed(
            "A field cannot be cleared that the file's ID3v1 tag holds too, which stays as it is.");
    // Measured against the ID3v2 tag alone, what only the block holds goes into the new tag, where readers that
    // prefer ID3v2 find it.
    const TagChanges changes = TagChanges::between(stored.version2, metadata);
    StoredTag tag = loadWholeTag(file);
    std::erase_if(tag.frames, [&](const id3::Frame& frame) { return isReplaced(frame, changes); });

    // New frames go last, because of several frames of a kind the last one is read.
    for (const auto& [field, text] : changes.fields) {
        if (!text.isEmpty())
            tag.frames.push_back(id3::fieldFrame(field, text));
    }
    if (changes.frontCover)
        tag.frames.push_back(id3::buildID3v23APICFrame(*changes.frontCover));
    return {id3::encodeTag(tag.frames), tag.audioStart};
}

} // namespace ravo::AudioTagEditorEngine
