/*
 * Moves field values between stored texts and the metadata record through one table, which says
 * for each field whether the record holds it as text or as a number. Reading goes through
 * assignTagField and assignArtwork. For a write, TagChanges::between turns two records into texts
 * by the same table and keeps the fields that differ, to be looked up with find.
 */
#include "RavoMusicCore/Tags/TagFields.h"

#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/TagBytes.h"

#include <algorithm>
#include <array>

namespace ravo {

namespace {

/// Where a field lives: as a text or as a number.
struct FieldSlot {
    TagField field;
    std::optional<QString> AudioTagMetadata::*text;
    std::optional<qint64> AudioTagMetadata::*number;
};

// assignTagField uses the enum value as an index here, so the rows must keep the order of
// TagField. In each row exactly one of the two pointers is set.
constexpr std::array<FieldSlot, 9> fieldSlots{{
    {TagField::title, &AudioTagMetadata::title, nullptr},
    {TagField::artist, &AudioTagMetadata::artist, nullptr},
    {TagField::album, &AudioTagMetadata::album, nullptr},
    {TagField::albumArtist, &AudioTagMetadata::albumArtist, nullptr},
    {TagField::genre, &AudioTagMetadata::genre, nullptr},
    {TagField::year, nullptr, &AudioTagMetadata::year},
    {TagField::trackNumber, nullptr, &AudioTagMetadata::trackNumber},
    {TagField::discNumber, nullptr, &AudioTagMetadata::discNumber},
    {TagField::comment, &AudioTagMetadata::comment, nullptr},
}};

// An absent value and an empty text both read as empty, so going from one to the other counts as
// no change.
QString storedText(const AudioTagMetadata& metadata, const FieldSlot& slot) {
    if (slot.text)
        return (metadata.*slot.text).value_or(QString());
    const std::optional<qint64>& number = metadata.*slot.number;
    return number ? formatText("{}", *number) : QString();
}

} // namespace

void assignTagField(AudioTagMetadata& metadata, TagField field, const std::optional<QString>& text) {
    const FieldSlot& slot = fieldSlots.at(static_cast<std::size_t>(field));
    if (slot.text) {
        metadata.*slot.text = text;
        return;
    }
    if (!text)
        return;
    // A date such as 2021-05-03 gives 2021, and 3/12 gives 3.
    const QString digits =
        field == TagField::year ? text->left(4) : text->section(u'/', 0, 0, QString::SectionSkipEmpty);
    if (const std::optional<qint64> number = parseInt(digits))
        metadata.*slot.number = number;
}

void assignArtwork(AudioTagMetadata& metadata, QByteArrayView mimeType, QByteArrayView image) {
    metadata.artworkData = image.toByteArray();
    metadata.artworkMimeType = isAscii(mimeType) ? QString::fromLatin1(mimeType) : QStringLiteral("image/jpeg");
}

TagChanges TagChanges::between(const AudioTagMetadata& stored, const AudioTagMetadata& wanted) {
    TagChanges changes;
    for (const FieldSlot& slot : fieldSlots) {
        if (QString text = storedText(wanted, slot); text != storedText(stored, slot))
            changes.fields.push_back({slot.field, std::move(text)});
    }
    const std::optional<QByteArray>& image = wanted.artworkData;
    // A missing or empty wanted image leaves the stored cover alone.
    if (image && !image->isEmpty() && image != stored.artworkData) {
        const QString type = wanted.artworkMimeType.value_or(AudioTagEditorEngine::detectImageMimeType(*image));
        changes.frontCover = Cover{type.toUtf8(), *image};
    }
    return changes;
}

// Points into fields, so changing that vector can invalidate the result.
const TagChanges::Field* TagChanges::find(TagField field) const {
    const auto found = std::ranges::find(fields, field, &Field::field);
    return found == fields.end() ? nullptr : &*found;
}

} // namespace ravo
