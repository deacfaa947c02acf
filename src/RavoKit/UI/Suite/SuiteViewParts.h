#pragma once

// What the suite's widgets have in common. Main thread only.

#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoIndicators.h"
#include "RavoKit/Localization/RavoLanguageAwareUIState.h"
#include "RavoKit/Suite/RavoSuiteCommandBus.h"

namespace ravo {

using SuiteFeedback = std::function<void(const QString&)>;

/// "1.5 MB / 2.00 GB".
QString byteRatioText(std::int64_t part, std::int64_t whole);
/// "13%". Halves round away from zero.
QString percentText(double percent);

/// Carries a command out and reports its result, even if the view that asked is gone by then.
void executeSuiteCommand(const RavoSuiteCommand& command, std::function<void(const RavoSuiteCommandResult&)> done);

} // namespace ravo
