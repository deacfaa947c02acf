#pragma once

#include "RavoKit/Suite/RavoVirtualMemorySummary.h"
#include "RavoKit/Suite/Status/RavoReaperLiveStatus.h"
#include "RavoKit/UI/Suite/SuiteViewParts.h"

namespace ravo {

/// Buttons that send commands to the memory, process and sensor tools, as far as those are there. It looks for them
/// when it is made and whenever the host passes newer figures. Without a language it follows the interface's.
/// Main thread only.
View RavoSuiteQuickActionsStrip(RavoSuiteApp currentApp, const Live<std::optional<RavoVirtualMemorySummary>>& vmSummary,
    const Live<std::optional<RavoReaperLiveStatus>>& reaperStatus, bool compact, const SuiteFeedback& onFeedback,
    std::optional<RavoLanguage> language = {});

} // namespace ravo
