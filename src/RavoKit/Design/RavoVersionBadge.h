#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Utilities/RavoAppVersion.h"

namespace ravo {

/// The version in a small capsule. Main thread only.
View RavoVersionBadge(const RavoAppVersion& version, bool showBuild);

} // namespace ravo
