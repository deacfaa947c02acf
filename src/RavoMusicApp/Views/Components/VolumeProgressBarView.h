#pragma once

#include "Platform/Views/View.h"

namespace ravo {

struct VolumeBarOptions {
    Live<float> volume;
    bool compact = false;
    bool showPercentage = true;
    /// While the bar is dragged.
    std::function<void(float)> onDragVolume;
    /// At the end of a drag, and on muting or unmuting.
    std::function<void(float)> onCommitVolume;
};

/// A mute button, and a bar as wide as it is offered. It only reports; its owner sets the volume. Main thread only.
View volumeProgressBarView(const VolumeBarOptions& options);

} // namespace ravo
