#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Utilities/RavoAppLogger.h"

namespace ravo {

/// The newest entries of a log, with a filter and buttons to copy, reveal and clear it. The log is not watched.
/// Main thread only.
View runtimeLogsCard(RavoAppLogger& logger, const QColor& accent);

} // namespace ravo
