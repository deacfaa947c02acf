#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Suite/Status/RavoHeadroomLiveStatus.h"

namespace ravo {

/// Shows how far the memory tool's offload run has come. An action that is not given has no button.
/// Main thread only.
View RavoOffloadProgressBanner(
    const Live<RavoHeadroomOffloadLiveProgress>& progress, bool compact, Action onCancel, Action onDismiss);

} // namespace ravo
