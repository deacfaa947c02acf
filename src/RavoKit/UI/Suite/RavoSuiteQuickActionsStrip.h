#pragma once

#include "RavoKit/Suite/RavoVirtualMemorySummary.h"
#include "RavoKit/Suite/Status/RavoReaperLiveStatus.h"
#include "RavoKit/UI/Suite/SuiteViewParts.h"

namespace ravo {

/// Buttons that send commands to the memory, process and sensor tools, as far as those are there. It looks for them
/// when it is made and whenever the host passes newer figures. Main thread only.
View RavoSuiteQuickActionsStrip(RavoSuiteApp currentApp, const Live<std::optional<RavoVirtualMemorySummary>>& vmSummary,
    const Live<std::optional<RavoReaperLiveStatus>>& reaperStatus, bool compact, const SuiteFeedback& onFeedback);

} // namespace ravo
