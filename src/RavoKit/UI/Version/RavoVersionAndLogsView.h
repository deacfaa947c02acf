#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Design/RavoProductPalette.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "RavoKit/Utilities/RavoReleaseLog.h"

namespace ravo {

/// An app's version, its release history and the end of its log, read each time they come on screen. Main thread only.
struct RavoVersionAndLogsView {
    /// Scrolls within the room it is offered.
    View view() const;
    /// Without a scroll area, for a page that scrolls already.
    View cards() const;

    QString appName;
    RavoAppVersion version;
    RavoAppLogger& logger;
    RavoProductPalette palette;
    /// Shown when the bundled history has nothing on the app.
    std::vector<RavoReleaseLogRecord> fallbackReleases = {};
    /// With it, the view has a header and a background of its own.
    Action onClose = {};
    /// Whether the header has the suite's mark beside the app's emblem.
    bool showSuiteMark = true;
    /// Otherwise the background is the palette's still gradient.
    bool hasAtmosphere = true;
};

} // namespace ravo
