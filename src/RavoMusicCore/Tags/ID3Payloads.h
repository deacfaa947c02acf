#pragma once

#include "RavoMusicCore/Tags/ID3Frames.h"
#include "RavoMusicCore/Tags/TagFields.h"

// What the frames that hold a field or a picture mean. Any thread.

namespace ravo::id3 {

/// The field that frames with this identifier hold.
std::optional<TagField> fieldOf(const Frame& frame);

/// The field of which the frame holds the rest, as TDAT and TIME hold the day and time of a year. It goes with the
/// field.
std::optional<TagField> fieldCompletedBy(const Frame& frame);

/// Takes the frame's field or picture into `metadata`; any other frame changes nothing.
void applyFrame(const Frame& frame, AudioTagMetadata& metadata);

bool isFrontCover(const Frame& frame);

/// A comment with a description is usually a program's data, such as gain or gapless figures.
bool isDescribedComment(const Frame& frame);

Frame fieldFrame(TagField field, const QString& text);
Frame buildID3v23APICFrame(const TagChanges::Cover& cover);

} // namespace ravo::id3
