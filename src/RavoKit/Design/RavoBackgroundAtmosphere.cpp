/*
 * Pairs each background atmosphere with its text; the argument only selects the overload, and the
 * rows are static so that the returned span stays valid.
 */
#include "RavoKit/Design/RavoBackgroundAtmosphere.h"

namespace ravo {

std::span<const EnumName<RavoBackgroundAtmosphere>> enumTable(RavoBackgroundAtmosphere) {
    using enum RavoBackgroundAtmosphere;
    static constexpr EnumName<RavoBackgroundAtmosphere> rows[] = {
        {automatic, "automatic"},
        {sidebarBloom, "sidebarBloom"},
        {auroraCanopy, "auroraCanopy"},
        {horizonDrift, "horizonDrift"},
        {cornerSanctuary, "cornerSanctuary"},
        {stageSpotlight, "stageSpotlight"},
    };
    return rows;
}

} // namespace ravo
