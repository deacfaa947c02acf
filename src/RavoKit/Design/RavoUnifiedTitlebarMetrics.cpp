#include "RavoKit/Design/RavoUnifiedTitlebarMetrics.h"

#include <cmath>

namespace ravo {

RavoUnifiedTitlebarMetrics RavoUnifiedTitlebarMetrics::calculate(double trafficLightMaxX, double trafficLightCenterY,
    double trafficLightBottomY, bool isFullScreen, double fullscreenLeading, double gap, double sidebarVerticalGap) {
    constexpr double fallbackBottom = 23;
    if (isFullScreen)
        return {fullscreenLeading, standardHeight / 2, 0, fullscreenLeading, true};
    const double bottom = trafficLightBottomY > 0 ? trafficLightBottomY : fallbackBottom;
    return {
        .leadingClearance = trafficLightMaxX > 0 ? std::ceil(trafficLightMaxX + gap) : fallbackLeadingClearance,
        .trafficLightCenterY = trafficLightCenterY > 0 ? trafficLightCenterY : standardHeight / 2,
        .trafficLightBottomY = bottom,
        .sidebarTopClearance = std::ceil(bottom + sidebarVerticalGap),
    };
}

} // namespace ravo
