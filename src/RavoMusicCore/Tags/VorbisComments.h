#pragma once

#include "RavoMusicCore/Tags/TagFields.h"

#include <QByteArray>

#include <vector>

// The body of a FLAC VORBIS_COMMENT block. Comments stay bytes, so that those which do not parse
// survive a write too. Any thread.

namespace ravo::vorbis {

struct CommentList {
    std::vector<QByteArray> comments; ///< Each of the form KEY=value, when it is well formed.
    /// The block holds nothing besides these comments and its vendor text.
    bool isWhole = false;
};

/// The comments up to the first whose length cannot be trusted.
CommentList parseVorbisComments(QByteArrayView body);

/// Takes the fields that the comments hold into `metadata`. Of several for one field, the last wins; a DESCRIPTION
/// gives the comment only where no COMMENT does.
void applyVorbisComments(const std::vector<QByteArray>& comments, AudioTagMetadata& metadata);

/// The comments for the changed fields, followed by those of `stored` that they do not replace.
std::vector<QByteArray> editedComments(const std::vector<QByteArray>& stored, const TagChanges& changes);

QByteArray buildVorbisCommentPayload(const std::vector<QByteArray>& comments);

} // namespace ravo::vorbis
