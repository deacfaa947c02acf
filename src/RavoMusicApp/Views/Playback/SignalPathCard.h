#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"

// The current track's way from its file to the device, and how well the two match. Main thread only.

namespace ravo {

View signalPathCard(MusicStudioViewModel& model);

/// `neutral` where there is nothing to praise and nothing to warn of.
QColor stateColor(SignalPathMatchState state, const QColor& neutral);

} // namespace ravo
