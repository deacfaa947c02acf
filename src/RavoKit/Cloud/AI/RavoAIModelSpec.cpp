/*
 * Names the RAM verdicts for JSON and judges how well a model fits the memory of a computer.
 */
#include "RavoKit/Cloud/AI/RavoAIModelSpec.h"

namespace ravo {

using enum RavoAIRamFit;

std::span<const EnumName<RavoAIRamFit>> enumTable(RavoAIRamFit) {
    static constexpr EnumName<RavoAIRamFit> names[] = {
        {comfortable, "comfortable"}, {tight, "tight"}, {exceeds, "exceeds"}, {cloud, "cloud"}};
    return names;
}

RavoAIRamFit RavoAIModelSpec::ramFit(double hostRamGB) const {
    constexpr double usualMinimumGB = 8;
    constexpr double usualHeadroom = 1.5;
    // A local model without specs also gets this answer.
    if (!isLocal() || !localSpecs)
        return cloud;
    // With neither figure given, the limits are 8 and 8 * 1.5 = 12: a host with 6 exceeds, 10 is
    // tight and 12 is comfortable.
    const double minimum = localSpecs->minRamGb.value_or(usualMinimumGB);
    if (hostRamGB >= localSpecs->recommendedRamGb.value_or(minimum * usualHeadroom))
        return comfortable;
    return hostRamGB >= minimum ? tight : exceeds;
}

} // namespace ravo
