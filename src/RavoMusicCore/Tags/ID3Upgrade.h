#pragma once

#include "RavoMusicCore/Tags/ID3Frames.h"

// Carries ID3v2.2 frames, as old encoders and music stores wrote them, over to ID3v2.3. Any thread.

namespace ravo::id3 {

/// Gives a frame of ID3v2.2 the identifier and the payload of its ID3v2.3 counterpart. One that has none, or whose
/// payload cannot be laid out anew, keeps its three-letter identifier.
void upgradeFromV2(Frame& frame);

/// False for a frame that upgradeFromV2 could not carry over.
inline bool isOfVersion3(const Frame& frame) {
    return frame.id.size() == 4;
}

} // namespace ravo::id3
