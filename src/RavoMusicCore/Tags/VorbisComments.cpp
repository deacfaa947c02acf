/*
 * Reads a comment block into raw byte strings, takes metadata from them, and puts an edited list
 * back into block form. The keys table serves both directions: several spellings of a field are
 * recognized, but one is written. For an edit, the list from parseVorbisComments goes through
 * editedComments to buildVorbisCommentPayload, and comments with unknown keys pass through
 * unchanged.
 */
#include "RavoMusicCore/Tags/VorbisComments.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/TagBytes.h"

#include <algorithm>
#include <array>
#include <set>

namespace ravo::vorbis {

namespace {

constexpr QByteArrayView vendor = "RavoMusic 1.0";

struct Key {
    QByteArrayView name;
    TagField field;
    /// Gives the field only where no other key does, and a write leaves it unless it removes the field. Other
    /// programs write the comment under DESCRIPTION; an edit then writes COMMENT and keeps theirs.
    bool isStandIn = false;
};

/// A field is written with the first key listed for it.
constexpr std::array keys = std::to_array<Key>({
    {"TITLE", TagField::title},
    {"ARTIST", TagField::artist},
    {"ALBUM", TagField::album},
    {"ALBUMARTIST", TagField::albumArtist},
    {"ALBUM ARTIST", TagField::albumArtist},
    {"GENRE", TagField::genre},
    {"DATE", TagField::year},
    {"YEAR", TagField::year},
    {"TRACKNUMBER", TagField::trackNumber},
    {"DISCNUMBER", TagField::discNumber},
    {"COMMENT", TagField::comment},
    {"DESCRIPTION", TagField::comment, true},
});

const Key* keyOf(QByteArrayView comment) {
    const qsizetype length = comment.indexOf('=');
    // Without a '=' the length is -1, which no name has, so the size test also keeps first() from
    // being called with it.
    const auto key = std::ranges::find_if(keys, [&](const Key& each) {
        return each.name.size() == length && each.name.compare(comment.first(length), Qt::CaseInsensitive) == 0;
    });
    return key == keys.end() ? nullptr : &*key;
}

void appendWithLength(QByteArray& body, QByteArrayView text) {
    body.append(encodeUInt32LE(static_cast<quint32>(text.size()))).append(text);
}

} // namespace

CommentList parseVorbisComments(QByteArrayView body) {
    // This value holds when the body breaks off early: only an empty body or one of nothing but
    // zeros still counts as whole.
    CommentList list{.isWhole = isAllZero(body)};
    ByteReader reader(body);
    try {
        reader.skip(reader.littleEndian(4)); // The vendor text.
        // A count above the number of comments present ends quietly at the end of the body; a
        // length that runs past it throws.
        for (quint32 count = reader.littleEndian(4); count > 0 && !reader.atEnd(); --count)
            list.comments.push_back(reader.bytes(reader.littleEndian(4)).toByteArray());
    } catch (const TruncatedDataError&) {
        return list;
    }
    // Some programs end the block with the framing bit that belongs to Ogg streams.
    const QByteArrayView rest = reader.rest();
    list.isWhole = isAllZero(rest.startsWith('\1') ? rest.sliced(1) : rest);
    return list;
}

void applyVorbisComments(const std::vector<QByteArray>& comments, AudioTagMetadata& metadata) {
    std::set<TagField> given;
    const auto apply = [&](bool standIns) {
        for (const QByteArrayView comment : comments) {
            const Key* key = keyOf(comment);
            if (!key || key->isStandIn != standIns || (standIns && given.contains(key->field)))
                continue;
            if (const std::optional<QString> value = decodeUtf8(comment.sliced(key->name.size() + 1))) {
                assignTagField(metadata, key->field, value);
                if (!standIns)
                    given.insert(key->field);
            }
        }
    };
    apply(false);
    apply(true);
}

std::vector<QByteArray> editedComments(const std::vector<QByteArray>& stored, const TagChanges& changes) {
    std::vector<QByteArray> comments;
    for (const auto& [field, text] : changes.fields) {
        // A new year 1999 becomes DATE=1999, since DATE stands before YEAR in the table.
        if (!text.isEmpty())
            comments.push_back(std::ranges::find(keys, field, &Key::field)->name.toByteArray() + '=' + text.toUtf8());
    }
    for (const QByteArray& comment : stored) {
        const Key* key = keyOf(comment);
        const TagChanges::Field* change = key ? changes.find(key->field) : nullptr;
        // A changed year drops both a stored DATE and a stored YEAR. Clearing the comment drops
        // DESCRIPTION along with COMMENT, as it would otherwise come back as the comment on the
        // next read.
        if (!change || (key->isStandIn && !change->text.isEmpty()))
            comments.push_back(comment);
    }
    return comments;
}

QByteArray buildVorbisCommentPayload(const std::vector<QByteArray>& comments) {
    QByteArray body;
    // The vendor text of the block that was read is not carried over.
    appendWithLength(body, vendor);
    body += encodeUInt32LE(static_cast<quint32>(comments.size()));
    for (const QByteArray& comment : comments)
        appendWithLength(body, comment);
    return body;
}

} // namespace ravo::vorbis
