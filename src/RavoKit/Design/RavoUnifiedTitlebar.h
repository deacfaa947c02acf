#pragma once

// Windows whose content runs up to the top edge, with the traffic lights floating over it. Main thread only.

#include "Platform/Views/Surface.h"
#include "RavoKit/Design/RavoUnifiedTitlebarMetrics.h"

namespace ravo {

enum class RavoUnifiedTitlebarMode {
    /// A header bar sits beside the traffic lights.
    unifiedHeader,
    /// A sidebar starts below them.
    fullHeightSidebar
};

struct RavoUnifiedTitlebarOptions {
    RavoUnifiedTitlebarMode mode = RavoUnifiedTitlebarMode::unifiedHeader;
    double fullscreenLeading = RavoUnifiedTitlebarMetrics::fullscreenLeadingMargin;
    double trafficLightGap = RavoUnifiedTitlebarMetrics::trafficLightGap;
    /// No control has the keyboard until Tab or a click. Otherwise the first text field starts with it.
    bool holdsInitialFocus = true;
};

/// A resizable window around a view. Closing it only hides it.
class RavoUnifiedTitlebarWindow : public Surface {
public:
    explicit RavoUnifiedTitlebarWindow(const View& content, const RavoUnifiedTitlebarOptions& options = {});

    /// Tracked.
    RavoUnifiedTitlebarMetrics ravoMeasureTitlebarMetrics() const;

private:
    RavoUnifiedTitlebarOptions m_options;
    QRectF m_trafficLights;
};

/// The metrics of the window that the view is shown in.
Live<RavoUnifiedTitlebarMetrics> ravoTitlebarMetrics(const View& view);

/// Makes a row the window's header: it clears the traffic lights, and its empty parts are a drag area.
View ravoUnifiedHeaderBar(
    View content, int minHeight, double trailingPadding, double verticalPadding, const QColor& backgroundColor);

/// Starts a sidebar below the traffic lights.
View ravoSidebarTitlebarClearance(View content, double extraTop);

/// Lets the view's empty parts move the window, and answer a double click as the user's preference says.
View RavoWindowDragArea(const View& view);

} // namespace ravo
