#pragma once

#include "RavoMusicCore/Tags/ID3Frames.h"

// Rewrites ID3v2.4 frames for a file that is written as ID3v2.3. Any thread.

namespace ravo::id3 {

/// Makes the payload of an ID3v2.4 frame fit ID3v2.3, which knows neither UTF-8 nor UTF-16 without
/// a byte-order mark. Nothing is dropped: the identifier stays, and so does each value of a list.
void downgradeToV3(Frame& frame);

} // namespace ravo::id3
