#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/PlaybackStates.h"

// Bars that follow the clock, or the pointer while it holds them, and report one seek when it lets go. They take the
// width they are offered. Main thread only.

namespace ravo {

using SeekAction = std::function<void(double seconds)>;

/// A slider between the elapsed and the remaining time; compact, above the elapsed and the whole time.
View liveSeekScrubberView(
    const PlaybackClockState& clockState, Live<bool> isEnabled, bool compactLayout, SeekAction onSeek);

/// A thin bar.
View compactProgressBarScrubberView(
    const PlaybackClockState& clockState, Live<bool> isEnabled, bool showTimestamps, SeekAction onSeek);

} // namespace ravo
