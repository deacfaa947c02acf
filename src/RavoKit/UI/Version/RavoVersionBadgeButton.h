#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Design/RavoProductPalette.h"
#include "RavoKit/Utilities/RavoAppLogger.h"

namespace ravo {

/// The version badge of a window's header. A click shows the release history and the log. Main thread only.
struct RavoVersionBadgeButton {
    View view() const;

    QString appName;
    RavoAppVersion version;
    /// Must outlive the view. When null, the app's shared logger.
    RavoAppLogger* logger = nullptr;
    RavoProductPalette palette = RavoProductPalette::deepViolet;
    bool showBuild = false;
    bool showFeedbackButton = false;
    /// Whether Tab stops on the badge and on the feedback button.
    bool takesKeyboardFocus = false;
    // For the sheet: see RavoVersionAndLogsView.
    bool showSuiteMark = true;
    bool hasAtmosphere = true;
};

} // namespace ravo
