#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Localization/RavoLanguage.h"
#include "RavoKit/Suite/Status/RavoHeadroomLiveStatus.h"

namespace ravo {

/// Shows how far the memory tool's offload run has come. An action that is not given has no button.
/// Without a language it follows the interface's. Main thread only.
View RavoOffloadProgressBanner(const Live<RavoHeadroomOffloadLiveProgress>& progress, bool compact, Action onCancel,
    Action onDismiss, std::optional<RavoLanguage> language = {});

} // namespace ravo
