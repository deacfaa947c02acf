#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Utilities/RavoAppIdentity.h"

namespace ravo {

/// Whose mark is shown.
struct RavoBrandMarkStyle {
    static RavoBrandMarkStyle app(RavoAppIdentity identity) { return {identity}; }
    /// The suite's mark if the running program is none of its apps.
    static RavoBrandMarkStyle currentApp() { return {currentAppIdentity()}; }
    /// The running app's mark if the name is that of none of the suite's apps.
    static RavoBrandMarkStyle named(const QString& appName) {
        const auto found = resolveAppIdentity(appName);
        return found ? app(*found) : currentApp();
    }
    static RavoBrandMarkStyle quenloSuite() { return {}; }

    std::optional<RavoAppIdentity> identity;
};

/// An app's emblem, the suite's mark, or both side by side. Main thread only.
struct RavoBrandMark {
    static constexpr double automaticLockupMinSize = 18;
    static int suiteMarkSize(double size);

    bool rendersSuiteLockup() const;
    View view() const;

    double size;
    RavoBrandMarkStyle style;
    /// When absent, the size decides.
    std::optional<bool> showSuiteMark = {};
};

} // namespace ravo
