#pragma once

namespace ravo {

/// How much room a window's three buttons, its traffic lights, take from its content. Any thread.
struct RavoUnifiedTitlebarMetrics {
    static constexpr double standardHeight = 52;
    static constexpr double fallbackLeadingClearance = 93;
    static constexpr double fullscreenLeadingMargin = 16;
    static constexpr double trafficLightGap = 14;
    static constexpr double sidebarTrafficLightVerticalGap = 14;

    /// A measure that is not above 0 stands for buttons that could not be measured.
    static RavoUnifiedTitlebarMetrics calculate(double trafficLightMaxX, double trafficLightCenterY,
        double trafficLightBottomY, bool isFullScreen, double fullscreenLeading, double gap, double sidebarVerticalGap);

    bool operator==(const RavoUnifiedTitlebarMetrics&) const = default;

    // The defaults are what a view sees before it is in a window.
    double leadingClearance = fallbackLeadingClearance;
    double trafficLightCenterY = standardHeight / 2;
    double trafficLightBottomY = 33;
    double sidebarTopClearance = 37;
    bool isFullScreen = false;
};

} // namespace ravo
