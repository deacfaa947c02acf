#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/PlaybackStates.h"

namespace ravo {

/// The playing track's spectrum, in the room it is offered. A click asks for the next style and its menu for any;
/// either callback may be empty. Main thread only.
View liveFFTSpectrumView(const PlaybackSpectrumState& spectrumState, Action onCycleStyle,
    std::function<void(SpectrumVisualizerStyle)> onSelectStyle);

} // namespace ravo
