#pragma once

#include "RavoMusicCore/Tags/ID3Frames.h"

// Rewrites the frames of an ID3v2.4 tag for a file that is written as ID3v2.3. Any thread.

namespace ravo::id3 {

/// Makes the frames fit ID3v2.3, so that a reader of that version finds what a reader of ID3v2.4 did: payloads lose
/// UTF-8 and UTF-16 without a byte-order mark, the values of a text frame are joined by "/", the recording date and
/// the original year move to the frames that ID3v2.3 has for them, and the involved people and musicians share its
/// one list. Other frames keep their identifiers, the sort orders among them, which readers of ID3v2.3 commonly know.
void downgradeToV3(std::vector<Frame>& frames);

} // namespace ravo::id3
