#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/PlaybackStates.h"

namespace ravo {

using SelectStyle = std::function<void(SpectrumVisualizerStyle)>;

/// Every style, with a check mark on the current one.
Menu spectrumStyleMenu(SpectrumVisualizerStyle current, const SelectStyle& onSelectStyle);

/// The playing track's spectrum, in the room it is offered. A click asks for the next style and its menu for any;
/// either callback may be empty. Main thread only.
View liveFFTSpectrumView(const PlaybackSpectrumState& spectrumState, Action onCycleStyle, SelectStyle onSelectStyle);

} // namespace ravo
