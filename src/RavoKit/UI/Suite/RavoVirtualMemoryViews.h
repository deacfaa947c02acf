#pragma once

// Two views of the memory summary that the host passes in. Without a language they follow the interface's.
// Main thread only.

#include "RavoKit/Suite/RavoVirtualMemorySummary.h"
#include "RavoKit/UI/Suite/SuiteViewParts.h"

namespace ravo {

/// One line for a header bar. Without `onTap`, a click opens the memory tool.
View RavoVirtualMemoryHeaderPill(
    const Live<RavoVirtualMemorySummary>& summary, const Action& onTap, std::optional<RavoLanguage> language = {});

/// Gauges and figures, with buttons for the memory tool if it is there.
View RavoVirtualMemoryGaugeCard(const Live<RavoVirtualMemorySummary>& summary, QColor accentColor,
    RavoSuiteApp sourceApp, const SuiteFeedback& onFeedback, std::optional<RavoLanguage> language = {});

} // namespace ravo
