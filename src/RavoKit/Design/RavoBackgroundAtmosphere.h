#pragma once

#include "Platform/Base/EnumNames.h"

namespace ravo {

/// Where the glows of the animated background sit. Any thread.
enum class RavoBackgroundAtmosphere {
    automatic,
    sidebarBloom,
    auroraCanopy,
    horizonDrift,
    cornerSanctuary,
    stageSpotlight
};

std::span<const EnumName<RavoBackgroundAtmosphere>> enumTable(RavoBackgroundAtmosphere);

} // namespace ravo
